/*
 * Steps the stage until it meets the clock or runs out of time.
 */
#include "host/catch_up.h"

#include <algorithm>

namespace pelloran {
namespace {

constexpr CatchUp::Clock::duration longest = 100ms;
constexpr Duration step = 16ms;

}  // namespace

CatchUp::CatchUp(Stage& stage, std::function<Clock::time_point()> clock)
    : stage_(stage), clock_(std::move(clock)), start_(clock_() - stage.now()) {}

void CatchUp::operator()() {
    const Clock::time_point begun = clock_();
    for (;;) {
        const Duration owed = std::chrono::floor<Duration>(clock_() - start_) - stage_.now();
        if (owed <= Duration{}) return;
        if (clock_() - begun > longest) {
            // Shifting the start by the debt cancels it: with 400 ms owed, the stage stays put and
            // later calls owe only new time.
            start_ += owed;
            return;
        }
        stage_.advance(std::min(owed, step));
    }
}

}  // namespace pelloran
