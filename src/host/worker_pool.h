#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace pelloran {

/// A few threads that do jobs in the order in which they are handed in, those that are wanted now
/// before those that may be wanted later.
class WorkerPool {
public:
    enum class Urgency { now, later };

    WorkerPool();

    template <class Job>
    auto submit(Job job, Urgency urgency = Urgency::now) {
        auto task = std::make_shared<std::packaged_task<decltype(job())()>>(std::move(job));
        auto result = task->get_future();
        enqueue([task] { (*task)(); }, urgency);
        return result;
    }

    /// The processor time that the jobs have taken so far, on all threads together.
    std::chrono::nanoseconds busyTime() const { return std::chrono::nanoseconds(busy_.load()); }

private:
    void enqueue(std::function<void()> job, Urgency urgency);
    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any wakeUp_;
    std::deque<std::function<void()>> now_;
    std::deque<std::function<void()>> later_;
    std::atomic<std::int64_t> busy_ = 0;  // nanoseconds
    std::vector<std::jthread> workers_;   // last, so that they end before the queues do
};

}  // namespace pelloran
