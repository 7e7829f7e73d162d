/*
 * Runs jobs on threads that start with the first post. A job's atomic flag settles who owns it, be
 * it a worker, a waiter or a canceller, and its mutex guards the done state. The pool's own mutex
 * covers the queue and is let go before a job runs.
 */
#include "engine/core/WorkerPool.h"

#include <sched.h>

#include <algorithm>

namespace engine {

void Job::run()
{
    if (taken_.exchange(true))
        return;
    try {
        work();
    } catch (...) {
        // Done all the same, with what the work left: a throw on a worker would end the
        // process, and its waiter would wait for ever.
    }
    {
        std::lock_guard lock(mutex_);
        done_ = true;
    }
    finished_.notify_all();
}

// The job may still sit in a queue; the worker that pops it finds it taken and moves on.
bool Job::cancel()
{
    if (taken_.exchange(true))
        return false;
    {
        std::lock_guard lock(mutex_);
        done_ = true;
    }
    finished_.notify_all();
    return true;
}

void Job::wait()
{
    // Returns at once when another thread has the job; the wait below then sleeps until that one
    // is done.
    run();
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return done_; });
}

bool Job::done() const
{
    std::lock_guard lock(mutex_);
    return done_;
}

WorkerPool& WorkerPool::instance()
{
    static WorkerPool pool;
    return pool;
}

WorkerPool::~WorkerPool() { shutdown(); }

int WorkerPool::threadCount()
{
    cpu_set_t cores;
    int count = sched_getaffinity(0, sizeof(cores), &cores) == 0 ? CPU_COUNT(&cores) : 1;
    return std::clamp(count, 1, 8);
}

void WorkerPool::post(std::shared_ptr<Job> job, long size)
{
    {
        std::lock_guard lock(mutex_);
        if (threads_.empty())
            for (int i = threadCount(); i > 0; --i)
                threads_.emplace_back([this] { serve(); });
        // Goes in before the first smaller one: with 9, 5, 5 queued, a 5 goes last and a 7 after
        // the 9.
        auto smaller = std::find_if(queue_.begin(), queue_.end(), [size](const auto& q) { return q.first < size; });
        queue_.emplace(smaller, size, std::move(job));
    }
    wake_.notify_one();
}

void WorkerPool::shutdown()
{
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
        queue_.clear(); // their waiters run them
    }
    wake_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
    threads_.clear();
    std::lock_guard lock(mutex_);
    // Lets threads started by a later post serve instead of leaving at once.
    stopped_ = false;
}

void WorkerPool::serve()
{
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopped_ || !queue_.empty(); });
            if (stopped_)
                return;
            job = std::move(queue_.front().second);
            queue_.pop_front();
        }
        job->run();
    }
}

} // namespace engine
