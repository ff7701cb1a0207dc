#include "host/confined_painter.h"

#include <fmt/core.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "drawing/pixels.h"
#include "host/system.h"
#include "stage/fault.h"

namespace pelloran {
namespace {

constexpr int megabyte = 1 << 20;

class SpawnActions {
public:
    SpawnActions() { posix_spawn_file_actions_init(&actions_); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;
    ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
    posix_spawn_file_actions_t* get() { return &actions_; }

private:
    posix_spawn_file_actions_t actions_{};
};

}  // namespace

ConfinedPainter::ConfinedPainter(std::filesystem::path program, PainterBounds bounds)
    : program_(std::move(program)), bounds_(bounds), budget_(bounds.allowance) {}

ConfinedPainter::~ConfinedPainter() {
    // Jobs hold their processes while they run, and so none is at work now.
    for (const Process& process : idle_) reap(process);
}

Rect ConfinedPainter::measure(const std::string& document) const {
    Rect measured;
    run({PainterJob::Kind::measure, 0, 0, 0, document.size()}, document, bytesOf(measured));
    return measured;
}

void ConfinedPainter::paint(const std::string& document, const Pixels& target) const {
    run({PainterJob::Kind::paint, target.width, target.height, 0, document.size()}, document,
        std::as_writable_bytes(std::span(target.begin(), target.end())));
}

void ConfinedPainter::run(const PainterJob& job, const std::string& document,
                          std::span<std::byte> result) const {
    const Process process = take();
    const auto before = processorTime(process.id);
    const Deadline deadline = std::chrono::steady_clock::now() + bounds_.time;
    PainterAnswer answer;
    try {
        const bool done = sendAll(process.socket, bytesOf(job), deadline) &&
                          sendAll(process.socket, std::as_bytes(std::span(document)), deadline) &&
                          receiveAll(process.socket, bytesOf(answer), deadline);
        if (!done) overran(reap(process));
        if (answer.failed) {
            std::string reason(answer.payloadBytes, '\0');
            if (!receiveAll(process.socket, std::as_writable_bytes(std::span(reason)), deadline))
                overran(reap(process));
            settle(process, before);
            throw Fault(reason);
        }
        if (answer.payloadBytes != result.size() || !receiveAll(process.socket, result, deadline)) {
            overran(reap(process));
        }
    } catch (const PastDeadline&) {
        kill(process.id, SIGKILL);
        reap(process);
        overran(fmt::format("painting it takes longer than {} ms", bounds_.time.count()));
    }
    settle(process, before);
}

void ConfinedPainter::settle(Process process,
                             std::optional<std::chrono::nanoseconds> before) const {
    const auto after = processorTime(process.id);
    const auto past = budget_.charge(before && after ? *after - *before : bounds_.time);
    giveBack(process);
    if (past) overran(*past);
}

/// The other jobs end too, and with the same reason: the first to be heard is the one said.
void ConfinedPainter::overran(const std::string& reason) const {
    const std::scoped_lock lock(mutex_);
    if (!overrun_) overrun_ = reason;
    // None of them has been waited for yet, and so none of their ids has gone to another process.
    for (const pid_t id : busy_) kill(id, SIGKILL);
    freed_.notify_all();
    throw Fault(*overrun_);
}

ConfinedPainter::Process ConfinedPainter::take() const {
    std::unique_lock lock(mutex_);
    freed_.wait(lock,
                [this] { return overrun_ || !idle_.empty() || running_ < bounds_.processes; });
    if (overrun_) throw Fault(*overrun_);
    if (!idle_.empty()) {
        const Process process = idle_.back();
        idle_.pop_back();
        busy_.push_back(process.id);
        return process;
    }
    ++running_;
    lock.unlock();
    try {
        const Process process = start();
        lock.lock();
        busy_.push_back(process.id);
        return process;
    } catch (...) {
        lock.lock();
        --running_;
        freed_.notify_one();
        throw;
    }
}

ConfinedPainter::Process ConfinedPainter::start() const {
    int sockets[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0)
        throw Fault(std::string("no painter could be started: ") + std::strerror(errno));
    SpawnActions actions;
    // Duplicated, the painter's end stays open in it alone.
    posix_spawn_file_actions_adddup2(actions.get(), sockets[1], 3);
    const std::string memory =
        std::to_string(bounds_.memory / static_cast<std::size_t>(bounds_.processes));
    const std::string path = program_.string();
    std::vector<char*> arguments{const_cast<char*>(path.c_str()), const_cast<char*>(memory.c_str()),
                                 nullptr};
    pid_t id = 0;
    const int failed =
        posix_spawn(&id, path.c_str(), actions.get(), nullptr, arguments.data(), environ);
    close(sockets[1]);
    if (failed != 0) {
        close(sockets[0]);
        throw Fault("no painter could be started from " + path + ": " + std::strerror(failed));
    }
    return {id, sockets[0]};
}

void ConfinedPainter::giveBack(Process process) const {
    const std::scoped_lock lock(mutex_);
    std::erase(busy_, process.id);
    idle_.push_back(process);
    freed_.notify_one();
}

std::string ConfinedPainter::reap(Process process) const {
    {
        const std::scoped_lock lock(mutex_);
        std::erase(busy_, process.id);
    }
    close(process.socket);
    int status = 0;
    while (waitpid(process.id, &status, 0) < 0 && errno == EINTR) {
    }
    {
        const std::scoped_lock lock(mutex_);
        --running_;
    }
    freed_.notify_one();
    if (WIFEXITED(status) && WEXITSTATUS(status) == painterOutOfMemory)
        return fmt::format("painting it needs more than {} MB", bounds_.memory / megabyte);
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        const char* name = sigabbrev_np(signal);
        return fmt::format("the painter ended on signal {} (SIG{})", signal, name ? name : "?");
    }
    return fmt::format("the painter ended with status {}", WEXITSTATUS(status));
}

std::filesystem::path painterProgram() {
    return programDirectory() / "pelloran-painter";
}

}  // namespace pelloran
