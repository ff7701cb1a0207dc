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

WorkerPool::WorkerPool() {
    // One core is left to the frame loop.
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2U, 7U) - 1;
    for (unsigned made = 0; made < count; ++made) {
        workers_.emplace_back([this](const std::stop_token& stop) { work(stop); });
    }
}

void WorkerPool::enqueue(std::function<void()> job, Urgency urgency) {
    const std::lock_guard lock(mutex_);
    (urgency == Urgency::now ? now_ : later_).push_back(std::move(job));
    wakeUp_.notify_one();
}

void WorkerPool::work(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        std::unique_lock lock(mutex_);
        if (!wakeUp_.wait(lock, stop, [this] { return !now_.empty() || !later_.empty(); })) return;
        std::deque<std::function<void()>>& queue = now_.empty() ? later_ : now_;
        const std::function<void()> job = std::move(queue.front());
        queue.pop_front();
        lock.unlock();
        const std::int64_t begun = threadTime();
        job();
        busy_ += threadTime() - begun;
    }
}

}  // namespace pelloran
