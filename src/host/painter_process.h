#pragma once

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "host/descriptor.h"

namespace pelloran {

/// A painter process and the game's end of its socket. It is killed and waited for when this
/// goes, so that none is left behind on any path.
class PainterProcess {
public:
    /// Starts the program with its socket at descriptor 3, /dev/null at 0, 1 and 2, an empty
    /// environment and `/` as its folder.
    PainterProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments);
    PainterProcess(const PainterProcess&) = delete;
    PainterProcess& operator=(const PainterProcess&) = delete;
    ~PainterProcess();

    int socket() const { return *socket_; }
    /// From any thread, however often; once it is reaped, this does nothing.
    void kill() const;
    /// Waits `grace` at most for it to end, kills it if it has not, and reaps it. Gives its wait
    /// status if it ended by itself.
    std::optional<int> end(std::chrono::milliseconds grace);
    /// The processor time that it has taken, on all its threads.
    std::chrono::nanoseconds cpuTime() const;

private:
    pid_t id_;
    Descriptor socket_;
    Descriptor handle_;  // of the process itself, which no other process can come to have
    bool reaped_ = false;
};

/// Starts painter processes from a thread of its own. A painter dies with the thread that started
/// it, and the threads that ask for one come and go; this one lives as long as its owner.
class PainterLauncher {
public:
    PainterLauncher();
    std::unique_ptr<PainterProcess> launch(const std::filesystem::path& program,
                                           const std::vector<std::string>& arguments);

private:
    using Start = std::packaged_task<std::unique_ptr<PainterProcess>()>;
    void serve(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any asked_;
    std::deque<Start> starts_;
    std::jthread thread_;  // last, so that it ends before the queue does
};

}  // namespace pelloran
