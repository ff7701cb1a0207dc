/*
 * Keeps level results in memory and in step with the store. Stored values are loaded over the
 * defaults at construction; later a level's seconds are counted, turned into a score and saved.
 * That order matters, because the score uses only the seconds counted so far, and saving may
 * replace both with stored values. Levels count from 1, and a number outside the range throws.
 */
#include "shell/progress.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <numeric>

#include "stage/names.h"

namespace pelloran {
namespace {

constexpr int unlockedAtFirst = 17;
constexpr int scoreOfOneSecond = 5'000'000;

}  // namespace

Progress::Progress(Store& store)
    : store_(store), selectCnt_(store.get("selectCnt").value_or(unlockedAtFirst)) {
    final_refresh();
}

std::int64_t Progress::overallTime() const {
    return std::accumulate(timeCount_.begin(), timeCount_.end(), std::int64_t{0});
}

std::int64_t Progress::overallScore() const {
    return std::accumulate(gameScore_.begin(), gameScore_.end(), std::int64_t{0});
}

void Progress::timerFunc(int level) {
    int& count = timeCount_.at(slot(level));
    if (count < std::numeric_limits<int>::max()) ++count;
}

void Progress::computeScore(int level) {
    const int seconds = timeCount(level);
    // Whole division, so fewer seconds score more: 60 seconds give 83,333. No time counted gives
    // 0, which also avoids dividing by zero.
    gameScore_.at(slot(level)) = seconds == 0 ? 0 : scoreOfOneSecond / seconds;
}

void Progress::incFunc(int lev) {
    if (selectCnt_ <= levelCount) {
        // Replaying an early level never lowers a stored count: with 17 stored, completing level 3
        // keeps 17.
        selectCnt_ = std::max(store_.get("selectCnt").value_or(selectCnt_), lev + 1);
        store_.set("selectCnt", selectCnt_);
    }
    save("gameScore", gameScore_);
    save("timeCount", timeCount_);
    store_.flush();
}

void Progress::final_refresh() {
    read("gameScore", gameScore_);
    read("timeCount", timeCount_);
}

void Progress::read(const char* stem, PerLevel& values) const {
    for (int level = 1; level <= levelCount; ++level) {
        int& value = values.at(slot(level));
        value = store_.get(numbered(stem, level)).value_or(value);
    }
}

void Progress::save(const char* stem, PerLevel& values) {
    for (int level = 1; level <= levelCount; ++level) {
        int& value = values.at(slot(level));
        // A zero is not stored, so it cannot block a later result.
        if (value == 0) continue;
        const std::string key = numbered(stem, level);
        value = store_.get(key).value_or(value);
        store_.set(key, value);
    }
}

std::string clockText(std::int64_t seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace pelloran
