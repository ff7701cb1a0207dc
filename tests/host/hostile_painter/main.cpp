// A painter whose jobs do what a drawing that took over the library might: each document names an
// act, and the job answers with what came of it, as the reason that it failed. It is confined as
// the painter is. Run as `game`, it is a game instead: it has a painter of its own kind spin, after
// writing that painter's process id.

#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "host/confined_painter.h"
#include "host/painter/serving.h"
#include "host/painter_link.h"
#include "stage/fault.h"

using namespace pelloran;

namespace {

constexpr int game = 3;

std::string outcome(bool done, const char* success) {
    return done ? success : std::string("refused: ") + std::strerror(errno);
}

/// What each open descriptor is.
std::string descriptors() {
    std::string listed;
    for (int number = 0; number < 1024; ++number) {
        struct stat status {};
        if (fstat(number, &status) != 0) continue;
        const bool null = S_ISCHR(status.st_mode) && status.st_rdev == makedev(1, 3);
        listed += std::to_string(number) +
                  (null                       ? " null"
                   : S_ISSOCK(status.st_mode) ? " socket"
                                              : " other") +
                  ";";
    }
    return listed;
}

std::string linesOf(const char* file, const std::string& starting) {
    std::ifstream in(file);
    std::string found;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(starting)) found += line + "\n";
    }
    return found;
}

std::string surroundings() {
    char folder[256] = "";
    std::size_t variables = 0;
    while (environ && environ[variables]) ++variables;
    return "descriptors " + descriptors() + " folder " +
           (getcwd(folder, sizeof folder) ? folder : "?") + " environment " +
           std::to_string(variables) + "\n" + linesOf("/proc/self/status", "NoNewPrivs") +
           linesOf("/proc/self/status", "Seccomp:") + linesOf("/proc/self/limits", "Max cpu time");
}

/// Takes that much more processor time.
void spin(std::chrono::milliseconds time) {
    const auto spent = [] {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
    };
    const auto start = spent();
    while (spent() - start < time) {
    }
}

/// Sends only the head of an answer, and waits for the game to hang up.
void answerHead(std::uint32_t failed, std::uint64_t bytes) {
    const PainterAnswer head{failed, 0, bytes};
    sendAll(game, bytesOf(head));
    std::byte next{};
    receiveAll(game, std::span(&next, 1));
    _exit(0);
}

std::string act(const std::string& document) {
    std::istringstream words(document);
    std::string verb;
    std::string argument;
    words >> verb >> argument;
    if (verb == "id") return std::to_string(getpid());
    if (verb == "surroundings") return surroundings();
    if (verb == "create")
        return outcome(open(argument.c_str(), O_WRONLY | O_CREAT, 0600) >= 0, "created");
    if (verb == "write") return outcome(write(std::stoi(argument), "x", 1) == 1, "wrote");
    if (verb == "connect") return outcome(socket(AF_INET, SOCK_STREAM, 0) >= 0, "connected");
    if (verb == "exec") {
        char* arguments[] = {argument.data(), nullptr};
        execv(argument.c_str(), arguments);
        return outcome(false, "");
    }
    if (verb == "run") {
        pid_t id = 0;
        char* arguments[] = {argument.data(), nullptr};
        errno = posix_spawn(&id, argument.c_str(), nullptr, nullptr, arguments, environ);
        return outcome(errno == 0, "started");
    }
    if (verb == "burn") spin(std::chrono::milliseconds(std::stoll(argument)));
    if (verb == "spin") spin(std::chrono::hours(1));
    if (verb == "answer") answerHead(0, std::stoull(argument));
    if (verb == "reason") answerHead(1, std::stoull(argument));
    if (verb == "mute") {
        close(game);
        spin(std::chrono::hours(1));
    }
    return "done";
}

int beAGame(const char* program) {
    const ConfinedPainter painter(program, {.time = std::chrono::minutes(1)});
    try {
        painter.measure("id");
    } catch (const Fault& answer) {
        std::cout << answer.what() << std::endl;
    }
    painter.measure("spin");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "game") return beAGame(argv[0]);
    return serveJobs(argc, argv, [](const PainterJob&, const std::string& document) {
        throw Fault(act(document));
    });
}
