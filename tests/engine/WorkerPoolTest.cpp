#include <gtest/gtest.h>

#include <atomic>

#include "engine/core/WorkerPool.h"

using namespace engine;

namespace {

std::atomic<int> runs{0};

struct Square : Job {
    explicit Square(int n) : in(n) {}
    int in, out = 0;
    void work() override
    {
        out = in * in;
        ++runs;
    }
};

} // namespace

// Waited for in order while the workers take them from the front, and then a batch dropped
// from the queue by a shutdown: each job runs exactly once and gives its own result.
TEST(WorkerPool, EveryJobRunsOnceWhoeverWaitsForIt)
{
    runs = 0;
    std::vector<std::shared_ptr<Square>> jobs;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 300; ++i) {
            jobs.push_back(std::make_shared<Square>(int(jobs.size())));
            WorkerPool::instance().post(jobs.back());
        }
        if (round == 1)
            WorkerPool::instance().shutdown();
        for (auto& job : jobs) {
            job->wait();
            EXPECT_TRUE(job->done());
            EXPECT_EQ(job->out, job->in * job->in);
        }
    }
    EXPECT_EQ(runs, 600);
    auto later = std::make_shared<Square>(7); // the pool starts again after a shutdown
    WorkerPool::instance().post(later);
    later->wait();
    EXPECT_EQ(later->out, 49);
}
