#pragma once

#include <chrono>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

namespace pelloran {

/// The processor time that all the painters of one package may spend together.
struct PainterAllowance {
    std::chrono::milliseconds loading{10'000};  ///< until its drawing is measured
    std::chrono::milliseconds playing{1'500};   ///< in any `window` of play after that
    std::chrono::milliseconds window{3'000};
};

/// Counts what a package's painters spend, job by job, from any thread. Its drawing is loading
/// until `play` is called.
class PainterBudget {
public:
    using Clock = std::chrono::steady_clock;

    explicit PainterBudget(PainterAllowance allowance = {}) : allowance_(allowance) {}

    /// Charges a job that ended `at`; says which allowance the package is past, if it is.
    std::optional<std::string> charge(std::chrono::nanoseconds spent, Clock::time_point at);
    std::optional<std::string> charge(std::chrono::nanoseconds spent) {
        return charge(spent, Clock::now());
    }
    void play();

private:
    struct Charge {
        Clock::time_point at;
        std::chrono::nanoseconds spent;
    };

    PainterAllowance allowance_;
    std::mutex mutex_;
    bool playing_ = false;
    std::chrono::nanoseconds loading_{0};
    std::deque<Charge> recent_;  // of play, within the window
    std::chrono::nanoseconds recentSpent_{0};
};

}  // namespace pelloran
