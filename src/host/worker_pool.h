#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace pelloran {

/// A few threads that do jobs in the order in which they are handed in.
class WorkerPool {
public:
    WorkerPool();

    template <class Job>
    auto submit(Job job) {
        auto task = std::make_shared<std::packaged_task<decltype(job())()>>(std::move(job));
        auto result = task->get_future();
        enqueue([task] { (*task)(); });
        return result;
    }

private:
    void enqueue(std::function<void()> job);
    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any wakeUp_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::jthread> workers_;  // last, so that they end before the queue does
};

}  // namespace pelloran
