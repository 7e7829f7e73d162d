#pragma once
// A few threads that do engine work in the background (decoding pictures); the game never
// sees them. A job runs once: on a worker, or on the thread that waits for it first, so a
// wait never idles while its job is still queued. The threads are joined at shutdown() and
// at exit; a job still queued then runs on whoever waits for it. A job whose work throws is
// done when it throws; its work says how it ended.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

class Job {
public:
    virtual ~Job() = default;
    // Does the work unless another thread has taken it.
    void run();
    // Returns once the work is done, doing it here when nobody has started it.
    void wait();
    bool done() const;
    // Takes the job from whoever would run it: true when nobody had begun it, so its work is
    // never done (the job counts as done); false when a thread is doing it or has done it.
    bool cancel();

protected:
    virtual void work() = 0;

private:
    std::atomic<bool> taken_{false};
    mutable std::mutex mutex_;
    std::condition_variable finished_;
    bool done_ = false;
};

class WorkerPool {
public:
    static WorkerPool& instance();
    ~WorkerPool();
    // Queues the job; the threads start with the first one. The largest (a picture's pixels)
    // are taken first, those of one size in turn: the longest job, begun last, would end last.
    void post(std::shared_ptr<Job> job, long size = 0);
    // Drops what is queued and joins the threads; a later post starts them again.
    void shutdown();
    // The threads: one for each core this process may run on, at most eight.
    static int threadCount();

private:
    void serve();
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::pair<long, std::shared_ptr<Job>>> queue_; // largest first
    std::vector<std::thread> threads_;
    bool stopped_ = false;
};

} // namespace engine
