#include "host/worker_pool.h"

#include <algorithm>

namespace pelloran {

WorkerPool::WorkerPool() {
    // One core is left to the frame loop.
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2U, 7U) - 1;
    for (unsigned made = 0; made < count; ++made) {
        workers_.emplace_back([this](const std::stop_token& stop) { work(stop); });
    }
}

void WorkerPool::enqueue(std::function<void()> job) {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    wakeUp_.notify_one();
}

void WorkerPool::work(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        std::unique_lock lock(mutex_);
        if (!wakeUp_.wait(lock, stop, [this] { return !jobs_.empty(); })) return;
        const std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job();
    }
}

}  // namespace pelloran
