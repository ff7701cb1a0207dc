/*
 * Runs queued jobs on threads that share two queues under one mutex. enqueue() adds a job and
 * wakes a thread; work() takes from `later` only while `now` is empty. Each thread holds its own
 * reference to the queues, so a detached one can still use them.
 */
#include "host/worker_pool.h"

#include <time.h>

#include <algorithm>

namespace pelloran {
namespace {

std::int64_t threadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

}  // namespace

unsigned WorkerPool::defaultThreads() {
    // Between 1 and 6: 4 cores give 3, 16 give 6, and an unknown count, reported as 0, gives 1.
    return std::clamp(std::thread::hardware_concurrency(), 2U, 7U) - 1;
}

WorkerPool::WorkerPool(unsigned threads, AtEnd atEnd) : atEnd_(atEnd) {
    for (unsigned made = 0; made < threads; ++made) {
        workers_.emplace_back(
            [queues = queues_](const std::stop_token& stop) { work(*queues, stop); });
    }
}

WorkerPool::~WorkerPool() {
    if (atEnd_ == AtEnd::wait) return;  // the threads are joined as they go
    for (std::jthread& worker : workers_) {
        worker.request_stop();
        worker.detach();
    }
}

void WorkerPool::enqueue(std::function<void()> job, Urgency urgency) {
    const std::lock_guard lock(queues_->mutex);
    (urgency == Urgency::now ? queues_->now : queues_->later).push_back(std::move(job));
    queues_->wakeUp.notify_one();
}

void WorkerPool::work(Queues& queues, const std::stop_token& stop) {
    // Stop is tested before each job, so jobs still queued when the pool goes may never run; their
    // futures then throw `broken_promise`.
    while (!stop.stop_requested()) {
        std::unique_lock lock(queues.mutex);
        if (!queues.wakeUp.wait(lock, stop,
                                [&] { return !queues.now.empty() || !queues.later.empty(); }))
            return;
        std::deque<std::function<void()>>& queue = queues.now.empty() ? queues.later : queues.now;
        const std::function<void()> job = std::move(queue.front());
        queue.pop_front();
        lock.unlock();
        const std::int64_t begun = threadTime();
        job();
        // Added after the job has given its result, so busyTime() read right after a future's
        // get() may miss that job.
        queues.busy += threadTime() - begun;
    }
}

}  // namespace pelloran
