#pragma once

#include <optional>
#include <string>

#include "device/downloader.h"

namespace pelloran {

class Sound {
public:
    virtual ~Sound() = default;
    /// Loops the tune from its beginning, in place of any playing of it.
    virtual void playTune() = 0;
    virtual void stopAll() = 0;
};

/// Whole numbers of 0 or more, by key, kept between runs.
class Store {
public:
    virtual ~Store() = default;
    virtual std::optional<int> get(const std::string& key) const = 0;
    virtual void set(const std::string& key, int value) = 0;
    /// Makes the values durable. If it fails, the ones flushed before are still there.
    virtual void flush() = 0;
};

class Browser {
public:
    virtual ~Browser() = default;
    virtual void open(const std::string& address) = 0;
};

/// Diagnostics; the player is never shown them.
class Console {
public:
    virtual ~Console() = default;
    virtual void write(const std::string& line) = 0;
};

class Application {
public:
    virtual ~Application() = default;
    virtual void keepAwake() = 0;
    virtual void exit() = 0;
};

/// Everything that the game asks of the device that it runs on.
struct Device {
    Sound& sound;
    Store& store;
    Downloader& downloader;
    Browser& browser;
    Console& console;
    Application& application;
};

}  // namespace pelloran
