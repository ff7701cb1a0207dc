#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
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
    /// What the pool does, as it goes, with the jobs that are running: waits for them, or leaves
    /// them to end alone, when they may take long and what they give is wanted no more.
    enum class AtEnd { wait, leave };

    /// By default, as many threads as there are cores, less one for the frame loop.
    explicit WorkerPool(unsigned threads = defaultThreads(), AtEnd atEnd = AtEnd::wait);
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;
    ~WorkerPool();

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
    std::chrono::nanoseconds busyTime() const {
        return std::chrono::nanoseconds(queues_->busy.load());
    }

private:
    /// Shared with the threads, which may outlast the pool.
    struct Queues {
        std::mutex mutex;
        std::condition_variable_any wakeUp;
        std::deque<std::function<void()>> now;
        std::deque<std::function<void()>> later;
        std::atomic<std::int64_t> busy = 0;  // nanoseconds
    };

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
    static unsigned defaultThreads();
    void enqueue(std::function<void()> job, Urgency urgency);
    static void work(Queues& queues, const std::stop_token& stop);

    std::shared_ptr<Queues> queues_ = std::make_shared<Queues>();
    AtEnd atEnd_;
    std::vector<std::jthread> workers_;
};

}  // namespace pelloran
