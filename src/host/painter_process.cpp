/*
 * Starts painter processes, watches them and ends them. `launch` queues a task and blocks on its
 * future, while the launcher's one thread runs the task: it makes the socket pair, spawns the
 * program and opens a handle to the process. What the constructor throws reaches the caller of
 * `launch` through that future.
 */
#include "host/painter_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <cstring>
#include <ctime>

#include "stage/fault.h"

namespace pelloran {
namespace {

// Frees the file actions on every way out of `spawn`, also when it throws. A copy would free them
// twice.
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

// The C library declares these without C linkage for C++, and so they are called as they are.
int processHandle(pid_t id) {
    return static_cast<int>(syscall(SYS_pidfd_open, id, 0));
}

void signal(int handle, int number) {
    syscall(SYS_pidfd_send_signal, handle, number, nullptr, 0);
}

[[noreturn]] void cannotStart(const std::string& why) {
    throw Fault("no painter could be started: " + why);
}

pid_t spawn(const std::filesystem::path& program, const std::vector<std::string>& arguments,
            int socket) {
    SpawnActions actions;
    // Duplicated, the painter's end stays open in it alone.
    posix_spawn_file_actions_adddup2(actions.get(), socket, 3);
    // Opened after the socket has been copied to 3, since a socket that was itself numbered 0 to 2
    // would be replaced here.
    posix_spawn_file_actions_addopen(actions.get(), 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(actions.get(), 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(actions.get(), 1, 2);
    posix_spawn_file_actions_addchdir_np(actions.get(), "/");
    const std::string path = program.string();
    // These pointers borrow from `path` and `arguments`, which must stay unchanged until the spawn
    // has returned.
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    char* environment[] = {nullptr};
    pid_t id = 0;
    // The error comes back as the result, not in `errno`.
    const int failed =
        posix_spawn(&id, path.c_str(), actions.get(), nullptr, argv.data(), environment);
    if (failed != 0) cannotStart(path + ": " + std::strerror(failed));
    return id;
}

int socketPair(int (&sockets)[2]) {
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0)
        cannotStart(std::strerror(errno));
    return sockets[0];
}

}  // namespace

PainterProcess::PainterProcess(const std::filesystem::path& program,
                               const std::vector<std::string>& arguments)
    : id_(0), socket_(-1), handle_(-1) {
    int sockets[2];
    Descriptor game(socketPair(sockets));
    // Held only until the constructor is left: while the game kept this end open too, it would not
    // see the stream end when the painter does.
    const Descriptor painter(sockets[1]);
    id_ = spawn(program, arguments, *painter);
    handle_ = Descriptor(processHandle(id_));
    if (!handle_.opened()) {
        // Read before `end`, whose calls may change `errno`. The destructor does not run for a
        // constructor that throws, so the child must be killed and reaped here.
        const std::string why = std::strerror(errno);
        end(std::chrono::milliseconds(0));
        cannotStart(why);
    }
    socket_ = std::move(game);
}

PainterProcess::~PainterProcess() {
    if (!reaped_) end(std::chrono::milliseconds(0));
}

void PainterProcess::kill() const {
    // Through its handle, so that a process that took its id once it was reaped is not hit.
    if (handle_.opened()) signal(*handle_, SIGKILL);
}

std::optional<int> PainterProcess::end(std::chrono::milliseconds grace) {
    // The handle becomes readable when the process ends, so a grace of 0 merely asks whether it
    // already has.
    pollfd ending{*handle_, POLLIN, 0};
    const bool ended = handle_.opened() && poll(&ending, 1, static_cast<int>(grace.count())) == 1;
    if (!handle_.opened()) ::kill(id_, SIGKILL);  // not reaped yet, and so still its id
    if (!ended) kill();
    int status = 0;
    while (waitpid(id_, &status, 0) < 0 && errno == EINTR) {
    }
    // Keeps the destructor from waiting again for an id that the system may have given to another
    // process.
    reaped_ = true;
    if (!ended) return std::nullopt;
    return status;
}

std::chrono::nanoseconds PainterProcess::cpuTime() const {
    clockid_t clock{};
    timespec spent{};
    // Ask before `end`, as reaping takes the clock away; a clock that cannot be read counts as
    // zero.
    if (clock_getcpuclockid(id_, &clock) != 0 || clock_gettime(clock, &spent) != 0) return {};
    return std::chrono::seconds(spent.tv_sec) + std::chrono::nanoseconds(spent.tv_nsec);
}

PainterLauncher::PainterLauncher()
    : thread_([this](const std::stop_token& stop) { serve(stop); }) {}

std::unique_ptr<PainterProcess> PainterLauncher::launch(const std::filesystem::path& program,
                                                        const std::vector<std::string>& arguments) {
    // Capturing by reference holds because this call does not return before the task is done with
    // them.
    Start start([&] { return std::make_unique<PainterProcess>(program, arguments); });
    auto started = start.get_future();
    {
        const std::scoped_lock lock(mutex_);
        starts_.push_back(std::move(start));
    }
    asked_.notify_one();
    return started.get();
}

void PainterLauncher::serve(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // Once a stop is requested, this still gives true while starts are queued, so they are run
    // before the thread ends.
    while (asked_.wait(lock, stop, [this] { return !starts_.empty(); })) {
        Start start = std::move(starts_.front());
        starts_.pop_front();
        // Released so that others can queue while a process starts. The task keeps any exception
        // for its future, so the lock is always taken again.
        lock.unlock();
        start();
        lock.lock();
    }
}

}  // namespace pelloran
