#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "device/device.h"
#include "device/settings.h"

namespace pelloran {

/// The unlock count and each level's seconds and score, in memory and in the store.
class Progress {
public:
    explicit Progress(Store& store);

    /// How many levels are unlocked; may exceed the number of levels.
    int selectCnt() const { return selectCnt_; }
    int timeCount(int level) const { return timeCount_.at(slot(level)); }
    int gameScore(int level) const { return gameScore_.at(slot(level)); }
    std::int64_t overallTime() const;
    std::int64_t overallScore() const;

    /// One second of a level's clock.
    void timerFunc(int level);
    /// Turns a level's seconds into its score.
    void computeScore(int level);
    /// Saves, `lev` having been completed. A score or count that is already stored wins.
    void incFunc(int lev);
    /// Puts the stored scores and counts back into memory.
    void final_refresh();

private:
    using PerLevel = std::array<int, levelCount>;

    static std::size_t slot(int level) { return static_cast<std::size_t>(level - 1); }
    void read(const char* stem, PerLevel& values) const;
    void save(const char* stem, PerLevel& values);

    Store& store_;
    int selectCnt_;
    PerLevel gameScore_{};
    PerLevel timeCount_{};
};

/// Minutes and seconds, each of at least two digits: "12:05".
std::string clockText(std::int64_t seconds);

}  // namespace pelloran
