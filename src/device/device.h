#pragma once

#include <chrono>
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

/// Time as it passes in the world, from some fixed moment. Only the work of a package's scripts is
/// timed by it: the game itself goes by the time that the stage is handed, and plays the same at
/// any speed.
class Watch {
public:
    virtual ~Watch() = default;
    virtual std::chrono::nanoseconds now() = 0;
};

/// Everything that the game asks of the device that it runs on.
struct Device {
    Sound& sound;
    Store& store;
    Downloader& downloader;
    Browser& browser;
    Console& console;
    Application& application;
    Watch& watch;
};

}  // namespace pelloran
