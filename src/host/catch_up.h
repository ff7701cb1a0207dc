#pragma once

#include <chrono>
#include <functional>

#include "stage/stage.h"

namespace pelloran {

/// Brings the stage up to the clock a frame at a time. If that takes too long, the time still owed
/// is dropped, as in a pause, so that a game that works too long still answers.
class CatchUp {
public:
    using Clock = std::chrono::steady_clock;

    /// The stage's present is the clock's now.
    explicit CatchUp(Stage& stage, std::function<Clock::time_point()> clock = Clock::now);

    void operator()();

private:
    Stage& stage_;
    std::function<Clock::time_point()> clock_;
    Clock::time_point start_;  // of the stage's time, on the clock
};

}  // namespace pelloran
