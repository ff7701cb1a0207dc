/*
 * Answers for a whole device from memory alone: calls leave their trace in public fields, which a
 * test sets up beforehand or reads afterwards. Values and their flushed copy are held apart, so a
 * test can tell what was stored for good from what was only set.
 */
#pragma once

#include <map>
#include <vector>

#include "device/device.h"

namespace pelloran {

/// A device that does nothing but remember what it was asked.
struct QuietDevice final : Sound, Store, Browser, Console, Application, Watch {
    void playTune() override {
        tunePlaying = true;
        ++tuneStarts;
        // Goes back to 0 only in stopAll, so 2 here means a tune was started with no stop since
        // the one before.
        ++tunesAtOnce;
    }
    void stopAll() override {
        tunePlaying = false;
        tunesAtOnce = 0;
    }
    std::optional<int> get(const std::string& key) const override {
        return values.contains(key) ? std::optional(values.at(key)) : std::nullopt;
    }
    void set(const std::string& key, int value) override { values[key] = value; }
    // Copies the whole map, so a later set shows in get at once but here only after the next
    // flush.
    void flush() override { flushed = values; }
    void open(const std::string& address) override { opened.push_back(address); }
    void write(const std::string& line) override { lines.push_back(line); }
    void keepAwake() override { awake = true; }
    void exit() override { exited = true; }
    /// Stands still unless a test has each look at it take time.
    std::chrono::nanoseconds now() override { return wallTime += eachLook; }

    bool tunePlaying = false;
    int tuneStarts = 0;
    int tunesAtOnce = 0;
    std::map<std::string, int> values;
    std::map<std::string, int> flushed;
    std::vector<std::string> opened;
    std::vector<std::string> lines;
    bool awake = false;
    bool exited = false;
    std::chrono::nanoseconds wallTime{};
    std::chrono::nanoseconds eachLook{};
};

}  // namespace pelloran
