/*
 * Plays a level at random in a forked child and turns what went wrong into messages that can be
 * replayed. The child writes its inputs to a journal file and its faults to a pipe; the parent
 * reads the pipe until it closes or the deadline passes, then collects the child's exit status. A
 * hang is judged first, then a death by signal, and only then are the piped faults used.
 */
#include "support/random_play.h"

#include <fmt/core.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "playtest/random_player.h"
#include "support/play.h"

namespace pelloran {
namespace {

/// Far longer than a play takes, even in a sanitizer's build on a busy machine, and short enough
/// that a test of three plays that all hang ends before ctest gives up on it.
constexpr auto longestPlay = std::chrono::seconds(60);

/// Plays in this process, and writes its faults to `out`, one a line.
void playHere(int level, std::uint64_t seed, const std::vector<Revisits::Reset>& resets,
              const std::filesystem::path& journal, int out) {
    std::string faults;
    try {
        Player player({.level = level, .seed = seed});
        std::ofstream inputs(journal);
        player.keepJournal(&inputs);
        // Must exist before the play starts, to see each change of view, and is declared after the
        // player so that it is destroyed before the player's scene.
        const Revisits revisits(*player.scene(), resets);
        playAtRandom(player, seed);
        for (const std::string& fault : revisits.faults()) faults += fault + '\n';
    } catch (const std::exception& error) {
        // An exception skips the loop above, so its message is then the only fault written.
        faults += std::string(error.what()) + '\n';
    }
    // A pipe may take only part of the text in one call, so the rest is offered again from where
    // it stopped.
    for (std::size_t written = 0; written < faults.size();) {
        const ssize_t count = ::write(out, faults.data() + written, faults.size() - written);
        if (count <= 0) break;
        written += static_cast<std::size_t>(count);
    }
}

/// All that the descriptor gives until its end, or until the deadline; whether it ended.
bool readUntil(int in, std::chrono::steady_clock::time_point deadline, std::string& text) {
    char block[4096];
    while (true) {
        // Worked out anew on each round, so output that keeps coming cannot push the deadline
        // back. Less than a whole millisecond left counts as none.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ready{in, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) == 0)
            return false;
        const ssize_t count = ::read(in, block, sizeof block);
        // A read of zero bytes means that every write end of the pipe is closed.
        if (count == 0) return true;
        if (count > 0) text.append(block, static_cast<std::size_t>(count));
    }
}

/// "at line 1234 of its replay, `press 10 20`".
std::string lastInputOf(const std::filesystem::path& journal) {
    std::ifstream inputs(journal);
    int count = 0;
    std::string last;
    for (std::string line; std::getline(inputs, line); ++count) last = line;
    return "at line " + std::to_string(count) + " of its replay, `" + last + "`";
}

// The text must be empty or end in a newline, as each fault from playHere does: without a final
// one, `end + 1` would wrap round to 0 and the loop would begin again.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

/// How a play in a process of its own ended.
struct Ending {
    bool inTime = false;
    int status = 0;
    std::string faults{};
};

// The parent closes its own write end before it reads, or the pipe would never come to its end. It
// reads before it waits, since a child with more faults than the pipe holds would block in its
// write and never exit.
Ending playApart(int level, std::uint64_t seed, const std::vector<Revisits::Reset>& resets,
                 const std::filesystem::path& journal) {
    int ends[2];
    if (::pipe(ends) != 0) return {.inTime = true, .faults = "no pipe to play through\n"};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        // The child leaves through _exit, which skips the exit handlers and buffered output it
        // inherited from the test process.
        playHere(level, seed, resets, journal, ends[1]);
        ::_exit(0);
    }
    ::close(ends[1]);
    Ending ending;
    if (child > 0) {
        ending.inTime =
            readUntil(ends[0], std::chrono::steady_clock::now() + longestPlay, ending.faults);
        // The wait that follows would not return for a child that hangs. Its status then shows
        // SIGKILL, which is why inTime has to be checked before the status.
        if (!ending.inTime) ::kill(child, SIGKILL);
        ::waitpid(child, &ending.status, 0);
    } else {
        // Marked as in time with status 0, so that the message is reported like a fault of the
        // play.
        ending = {.inTime = true, .faults = "no process to play in\n"};
    }
    ::close(ends[0]);
    return ending;
}

}  // namespace

std::vector<std::string> randomPlayFaults(int level, std::uint64_t seed,
                                          const std::vector<Revisits::Reset>& resets) {
    // Level 2 with seed 7 writes level2_seed7.txt, so plays that differ in either do not share a
    // journal.
    const std::filesystem::path journal = std::filesystem::path(PELLORAN_BUILD) / "random_plays" /
                                          fmt::format("level{}_seed{}.txt", level, seed);
    std::filesystem::create_directories(journal.parent_path());
    const Ending ending = playApart(level, seed, resets, journal);

    const std::string play = fmt::format("level {}, seed {}: ", level, seed);
    const std::string replay =
        fmt::format("; {} --level {} --seed {} {} replays it",
                    (std::filesystem::path(PELLORAN_BUILD) / "playtest").string(), level, seed,
                    journal.string());
    std::vector<std::string> found;
    if (!ending.inTime) {
        found.push_back(fmt::format("{}still playing after {} s, {}{}", play, longestPlay.count(),
                                    lastInputOf(journal), replay));
    } else if (WIFSIGNALED(ending.status)) {
        const int signal = WTERMSIG(ending.status);
        found.push_back(fmt::format("{}the game ended on signal {} ({}) {}{}", play, signal,
                                    ::strsignal(signal), lastInputOf(journal), replay));
    } else {
        for (const std::string& fault : linesOf(ending.faults))
            found.push_back(fmt::format("{}{}{}", play, fault, replay));
    }
    // A journal is kept only when a message refers to it.
    if (found.empty()) std::filesystem::remove(journal);
    return found;
}

}  // namespace pelloran
