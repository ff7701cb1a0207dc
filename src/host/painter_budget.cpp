/*
 * Adds each job's processor time to one of two totals under a lock: a plain sum until `play` is
 * called, then a sum over a sliding window.
 */
#include "host/painter_budget.h"

#include <fmt/core.h>

#include <ctime>

namespace pelloran {

std::optional<std::string> PainterBudget::charge(std::chrono::nanoseconds spent,
                                                 Clock::time_point at) {
    const std::scoped_lock lock(mutex_);
    if (!playing_) {
        loading_ += spent;
        if (loading_ <= allowance_.loading) return std::nullopt;
        return fmt::format("its painters take more than {} ms as it loads",
                           allowance_.loading.count());
    }
    recent_.push_back({at, spent});
    recentSpent_ += spent;
    // With a window of 3000 ms, a charge at 1000 goes when one comes at 4000. The charge just
    // added stays as long as the window is positive, so the queue never runs empty here.
    while (recent_.front().at <= at - allowance_.window) {
        recentSpent_ -= recent_.front().spent;
        recent_.pop_front();
    }
    if (recentSpent_ <= allowance_.playing) return std::nullopt;
    return fmt::format("its painters take more than {} ms in {} ms of play",
                       allowance_.playing.count(), allowance_.window.count());
}

void PainterBudget::play() {
    const std::scoped_lock lock(mutex_);
    playing_ = true;
}

}  // namespace pelloran
