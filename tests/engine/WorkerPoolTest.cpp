#include <gtest/gtest.h>

#include <atomic>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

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

namespace {

// Holds a worker until opened.
struct Gate : Job {
    std::atomic<bool> open{false};
    static inline std::atomic<int> entered{0};
    void work() override
    {
        ++entered;
        while (!open)
            std::this_thread::yield();
    }
};

std::mutex order;
std::vector<long> taken;

struct Sized : Job {
    explicit Sized(long n) : size(n) {}
    long size;
    void work() override
    {
        std::lock_guard lock(order);
        taken.push_back(size);
    }
};

} // namespace

// With every worker held, jobs queued in any order; one worker let go takes them largest first.
TEST(WorkerPool, TheLargestQueuedJobIsTakenFirst)
{
    Gate::entered = 0;
    taken.clear();
    std::vector<std::shared_ptr<Gate>> gates;
    for (int i = 0; i < WorkerPool::threadCount(); ++i) {
        gates.push_back(std::make_shared<Gate>());
        WorkerPool::instance().post(gates.back(), std::numeric_limits<long>::max());
    }
    while (Gate::entered < WorkerPool::threadCount())
        std::this_thread::yield();
    std::vector<std::shared_ptr<Sized>> jobs;
    for (long size : {2, 5, 1, 5, 3}) {
        jobs.push_back(std::make_shared<Sized>(size));
        WorkerPool::instance().post(jobs.back(), size);
    }
    gates.front()->open = true;
    for (auto& job : jobs)
        while (!job->done()) // not wait(): that would run it here
            std::this_thread::yield();
    for (auto& gate : gates) {
        gate->open = true;
        gate->wait();
    }
    EXPECT_EQ(taken, (std::vector<long>{5, 5, 3, 2, 1}));
}
