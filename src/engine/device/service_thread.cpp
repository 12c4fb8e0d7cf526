/*
 * Runs posted jobs one by one on a single thread, which the first job starts. The queue and flags
 * are guarded by one mutex, and a change to them wakes both the worker and anyone waiting for
 * idleness.
 */
#include "engine/device/service_thread.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace {

class Worker {
public:
    ~Worker() {
        // A job that is running is finished before the join returns; those still queued are
        // dropped.
        Change([this] { isStopping = true; });
        if (thread.joinable()) {
            thread.join();
        }
    }

    // The job must hold a callable, because Work takes an empty one as the sign to stop.
    void Post(std::function<void()> job) {
        Change([&] {
            jobs.push_back(std::move(job));
            ++unfinishedJobs;
            if (!thread.joinable()) {
                thread = std::thread(&Worker::Work, this);
            }
        });
    }

    void SetLockstep(bool lockstep) {
        Change([&] { isLockstep = lockstep; });
    }

    // Not for use inside a job: that job counts as unfinished until it returns, so the wait would
    // never end.
    void WaitUntilIdle() {
        std::unique_lock lock(mutex);
        if (unfinishedJobs == 0) {
            return;
        }
        isAwaited = true;
        changed.notify_all();
        changed.wait(lock, [this] { return unfinishedJobs == 0; });
        isAwaited = false;
    }

private:
    void Change(const std::function<void()>& change) {
        const std::scoped_lock lock(mutex);
        change();
        changed.notify_all();
    }

    // Empty when it is time to stop.
    std::function<void()> TakeJob() {
        std::unique_lock lock(mutex);
        // In lockstep a queued job also needs a waiting caller, whose isAwaited flag opens the
        // gate.
        changed.wait(lock, [this] { return isStopping || (!jobs.empty() && (!isLockstep || isAwaited)); });
        if (isStopping) {
            return {};
        }
        std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        return job;
    }

    void Work() {
        while (std::function<void()> job = TakeJob()) {
            job();
            // Frees the job's captures before it counts as finished, so none of them outlives
            // WaitUntilIdle.
            job = nullptr;
            Change([this] { --unfinishedJobs; });
        }
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> jobs;
    int unfinishedJobs = 0;
    bool isLockstep = false;
    bool isAwaited = false;
    bool isStopping = false;
    std::thread thread;
};

Worker& GetWorker() {
    static Worker worker;
    return worker;
}

}  // namespace

void ServiceThread::Post(std::function<void()> job) {
    GetWorker().Post(std::move(job));
}

void ServiceThread::WaitUntilIdle() {
    GetWorker().WaitUntilIdle();
}

void ServiceThread::SetLockstep(bool lockstep) {
    GetWorker().SetLockstep(lockstep);
}
