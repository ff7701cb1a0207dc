#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace pelloran {

/// A few threads that do jobs in the order in which they are handed in, those that are wanted now
/// before those that may be wanted later.
class WorkerPool {
public:
    enum class Urgency { now, later };

    WorkerPool();

    /// The job is let go as soon as it has run, so that what it holds does not last as long as
    /// its result is kept.
    template <class Job>
    auto submit(Job job, Urgency urgency = Urgency::now) {
        using Result = decltype(job());
        struct Pending {
            explicit Pending(Job made) : job(std::move(made)) {}
            Job job;
            std::promise<Result> result;
        };
        auto pending = std::make_shared<Pending>(std::move(job));
        auto result = pending->result.get_future();
        enqueue([pending] { run(pending->job, pending->result); }, urgency);
        return result;
    }

    /// The processor time that the jobs have taken so far, on all threads together.
    std::chrono::nanoseconds busyTime() const { return std::chrono::nanoseconds(busy_.load()); }

private:
    /// The job goes before its result is given, so that whoever takes the result finds what the
    /// job held let go.
    template <class Job, class Result>
    static void run(Job& job, std::promise<Result>& result) {
        std::optional<Result> value;
        std::exception_ptr failure;
        {
            Job owned = std::move(job);
            try {
                value.emplace(owned());
            } catch (...) {
                failure = std::current_exception();
            }
        }
        failure ? result.set_exception(failure) : result.set_value(std::move(*value));
    }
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
