#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

#include "drawing/pixels.h"
#include "host/confined_painter.h"
#include "stage/fault.h"

namespace pelloran {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::HasSubstr;
using testing::MatchesRegex;

std::string documentOf(const std::string& elements) {
    return "<svg xmlns='http://www.w3.org/2000/svg'><g id='artwork-root'>" + elements +
           "</g></svg>";
}

const std::string square = documentOf("<rect x='2' y='3' width='4' height='5' fill='#0f0'/>");
/// Noise of many octaves, which takes hours.
const std::string noise = documentOf(
    "<filter id='f'><feTurbulence baseFrequency='0.5' numOctaves='100000000'/></filter>"
    "<rect width='16' height='16' filter='url(#f)'/>");

std::vector<std::uint32_t> paintedBy(const DocumentPainter& painter, const std::string& document) {
    // The pixels start at 0, so those left unpainted compare equal between two painters.
    std::vector<std::uint32_t> pixels(16 * 16);
    painter.paint(document, {pixels.data(), 16, 16});
    return pixels;
}

TEST(ConfinedPainter, PaintsAndMeasuresAsThisProcessDoes) {
    const ConfinedPainter painter(painterProgram());
    EXPECT_EQ(paintedBy(painter, square), paintedBy(painterInProcess(), square));
    const Rect measured = painter.measure(square);
    EXPECT_EQ(measured, painterInProcess().measure(square));
    EXPECT_EQ(measured, (Rect{2, 3, 4, 5}));
}

TEST(ConfinedPainter, PassesOnTheLibrarysReasonAndGoesOn) {
    // With one process allowed, the second job cannot be served by another that runs beside the
    // first.
    const ConfinedPainter painter(painterProgram(), {.processes = 1});
    EXPECT_THROW(painter.measure("<svg"), Fault);
    EXPECT_EQ(painter.measure(square), (Rect{2, 3, 4, 5}));
}

struct Overrun {
    const char* what;
    std::string document;
    /// Long enough, where the bound is another, for that one to be met first on a busy machine.
    std::chrono::milliseconds time;
    const char* reason;
};

class Overrunning : public testing::TestWithParam<Overrun> {};

// Catches a Fault and nothing else, so any other exception still fails the test. A job that
// succeeds gives "none", which matches no expected reason.
std::string failureOf(const std::function<void()>& job) {
    try {
        job();
    } catch (const Fault& error) {
        return error.what();
    }
    return "none";
}

/// Whatever it tries, the hostile painter's job answers with what came of it.
const std::filesystem::path hostile =
    std::filesystem::path(PELLORAN_BUILD) / "pelloran-hostile-painter";

/// Whether the process is gone, or is only waiting for whoever took it over to reap it.
bool gone(pid_t id) {
    std::ifstream status("/proc/" + std::to_string(id) + "/stat");
    std::string number;
    std::string name;
    // Stays 'Z' if the file cannot be opened or read, so a process without an entry counts as
    // gone. Reading word by word relies on a program name without spaces.
    char state = 'Z';
    status >> number >> name >> state;
    return state == 'Z' || state == 'X';
}

/// Whether a process of our own is gone, and waited for.
bool reaped(pid_t id) {
    // A process that has ended keeps its entry until its parent waits for it, so a missing entry
    // shows that both have happened.
    return !std::filesystem::exists("/proc/" + std::to_string(id));
}

/// The time it takes for the process to be gone, up to 10 s.
std::chrono::milliseconds timeToGo(pid_t id) {
    const auto start = std::chrono::steady_clock::now();
    while (!gone(id) && std::chrono::steady_clock::now() - start < 10s)
        std::this_thread::sleep_for(5ms);
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start);
}

TEST(ConfinedPainter, AJobSeesOnlyItsSocketAndIsHeldToItsBounds) {
    // Left open across programs, as a careless library might leave one.
    const int inherited = open("/dev/zero", O_RDONLY);
    ASSERT_GE(inherited, 0);
    const ConfinedPainter painter(hostile, {.cpu = 20s});
    // The descriptor stays open until the answer is in, so it is there whenever the process is
    // started. In the reply, `Seccomp` 2 means that a filter is in force, and the processor time
    // of 20 s shows as a soft limit of 20 and a hard one of 21.
    const std::string seen = failureOf([&] { painter.measure("surroundings"); });
    close(inherited);
    // What is not printable comes as '?'.
    EXPECT_THAT(seen, AllOf(HasSubstr("descriptors 0 null;1 null;2 null;3 socket; folder / "
                                      "environment 0?"),
                            HasSubstr("NoNewPrivs:?1"), HasSubstr("Seccomp:?2"),
                            MatchesRegex(".*Max cpu time +20 +21 +seconds.*")));
}

/// What the hostile painter is asked to do, and what its failure must say.
struct HostileAct {
    std::string act;
    const char* outcome;
};

class ForbiddenActs : public testing::TestWithParam<HostileAct> {};

TEST_P(ForbiddenActs, AreStopped) {
    SCOPED_TRACE(GetParam().act);
    const ConfinedPainter painter(hostile);
    EXPECT_THAT(failureOf([&] { painter.measure(GetParam().act); }), HasSubstr(GetParam().outcome));
}

// SIGSYS is what the kernel sends when a seccomp filter turns down a system call with a signal.
const char* const filtered = "the painter ended on signal 31 (SIGSYS)";

// Descriptors 1 and 2 are there, as the surroundings show, but writing to one that is not open for
// writing gives `Bad file descriptor`.
INSTANTIATE_TEST_SUITE_P(
    Painter, ForbiddenActs,
    testing::Values(HostileAct{"create " + testing::TempDir() + "/written", filtered},
                    HostileAct{"exec /bin/true", filtered}, HostileAct{"run /bin/true", filtered},
                    HostileAct{"connect", filtered},
                    HostileAct{"write 1", "refused: Bad file descriptor"},
                    HostileAct{"write 2", "refused: Bad file descriptor"}));

class StrayAnswers : public testing::TestWithParam<HostileAct> {};

/// Nothing that it sends is taken in before it is checked, and its process is reaped before long.
TEST_P(StrayAnswers, EndThePainterAndTheDrawingsPainting) {
    SCOPED_TRACE(GetParam().act);
    const PainterBounds bounds{.time = 2s, .processes = 1};
    const ConfinedPainter painter(hostile, bounds);
    // The reply starts with the process id, and `stoi` reads just those digits; it throws if the
    // reply is anything else.
    const pid_t id = std::stoi(failureOf([&] { painter.measure("id"); }));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THAT(failureOf([&] { painter.measure(GetParam().act); }), HasSubstr(GetParam().outcome));
    EXPECT_LT(std::chrono::steady_clock::now() - start, bounds.time + 1s);
    EXPECT_TRUE(reaped(id));
    // Even the harmless `id` now fails, and with the earlier reason.
    EXPECT_THAT(failureOf([&] { painter.measure("id"); }), HasSubstr(GetParam().outcome));
}

// An answer of 4 bytes is refused for its length. One of `sizeof(Rect)` is what measuring expects,
// so it passes that check and ends at the time bound of 2 s instead.
INSTANTIATE_TEST_SUITE_P(
    Painter, StrayAnswers,
    testing::Values(
        HostileAct{"answer 1099511627776", "the painter answered what was not asked"},
        HostileAct{"answer 4", "the painter answered what was not asked"},
        HostileAct{"reason 1152921504606846976", "the painter answered what was not asked"},
        HostileAct{"answer " + std::to_string(sizeof(Rect)), "takes longer than 2000 ms"},
        HostileAct{"spin", "takes longer than 2000 ms"},
        HostileAct{"mute", "the painter broke off its answer"}));

TEST(ConfinedPainter, AProcessIsHeldToItsProcessorTimeAndLetGoBeforeIt) {
    // Time enough for the processor time on a busy machine.
    const ConfinedPainter painter(hostile, {.time = 40s, .cpu = 1s, .processes = 1});
    const auto id = [&] { return failureOf([&] { painter.measure("id"); }); };
    const std::string first = id();
    EXPECT_EQ(id(), first) << "it is kept between jobs";
    // 600 ms is past half of the 1 s allowed but within it: the job itself may finish, and the
    // process is replaced before the next one. The 1500 ms below are more than a fresh process
    // has.
    failureOf([&] { painter.measure("burn 600"); });
    EXPECT_NE(id(), first) << "past half of its processor time, it is let go";
    EXPECT_THAT(failureOf([&] { painter.measure("burn 1500"); }),
                HasSubstr("the painter ended on signal 24 (SIGXCPU)"));
}

TEST(ConfinedPainter, APainterDiesWithTheGame) {
    // Both ends close when a program is started. The copy that `adddup2` makes as descriptor 1
    // does not carry that flag, so the game keeps its output and nothing else of the pipe.
    int output[2];
    ASSERT_EQ(pipe2(output, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], 1);
    // `posix_spawn` takes arguments that are not const, hence strings of our own. The argument
    // `game` makes the same program play the game, which starts a painter.
    std::string program = hostile.string();
    std::string role = "game";
    char* arguments[] = {program.data(), role.data(), nullptr};
    pid_t game = 0;
    ASSERT_EQ(posix_spawn(&game, program.c_str(), &actions, nullptr, arguments, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    // With our own writing end closed, `poll` also wakes if the game ends without a word, instead
    // of waiting out its 10 s.
    close(output[1]);
    char said[32] = "";
    pollfd ready{output[0], POLLIN, 0};
    ASSERT_EQ(poll(&ready, 1, 10000), 1) << "the game said nothing of its painter";
    // One byte is held back so that the zeroed buffer stays terminated for `stoi`.
    ASSERT_GT(read(output[0], said, sizeof said - 1), 0);
    close(output[0]);
    const pid_t painter = std::stoi(said);
    std::this_thread::sleep_for(200ms);  // well into its job
    // Were the painter gone already, its end after the game's would prove nothing.
    ASSERT_FALSE(gone(painter));
    // SIGKILL cannot be caught, so the game has no chance to stop its painter itself.
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    // The painter is not our child, so `gone` is asked here rather than `reaped`: whoever takes it
    // over may be slow to wait for it.
    EXPECT_LT(timeToGo(painter), 1s);
}

TEST(ConfinedPainter, LeavesNoProcessBehind) {
    pid_t id = 0;
    {
        const ConfinedPainter painter(hostile);
        id = std::stoi(failureOf([&] { painter.measure("id"); }));
    }
    // Looked at without any delay, so the destructor has to wait for the process itself.
    EXPECT_TRUE(reaped(id));
}

TEST(ConfinedPainter, APainterOutlivesTheThreadThatStartedIt) {
    const ConfinedPainter painter(painterProgram(), {.processes = 1});
    // Linux sends a parent-death signal when the thread that started the child ends, even if its
    // process lives on. The job after the join shows that the painter still works then.
    std::thread([&] { painter.measure(square); }).join();
    EXPECT_EQ(painter.measure(square), (Rect{2, 3, 4, 5}));
}

/// The drawing's later jobs fail at once, and other drawings are painted.
TEST_P(Overrunning, IsStoppedWithItsReasonAndSoIsTheRestOfTheDrawing) {
    const Overrun& overrun = GetParam();
    SCOPED_TRACE(overrun.what);
    if (!painterMemoryIsBounded && std::string_view(overrun.reason).starts_with("needs more"))
        GTEST_SKIP() << "this build's painters are not held to their memory";
    const ConfinedPainter painter(painterProgram(), {.time = overrun.time});
    EXPECT_THAT(failureOf([&] { paintedBy(painter, overrun.document); }),
                HasSubstr(overrun.reason));
    const auto start = std::chrono::steady_clock::now();
    // The square is harmless in itself, so its failure can only come from the job before it. The
    // 500 ms show that it is turned down without waiting for a bound of its own.
    EXPECT_THAT(failureOf([&] { painter.measure(square); }), HasSubstr(overrun.reason));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    // The refusal belongs to one ConfinedPainter, not to the whole process.
    const ConfinedPainter another(painterProgram());
    EXPECT_EQ(paintedBy(another, square), paintedBy(painterInProcess(), square));
}

// The circle is about 628,000 pixels around and its pattern repeats every 0.02, which makes some
// 31 million dashes and exhausts the memory well within 20 s.
INSTANTIATE_TEST_SUITE_P(
    Bounds, Overrunning,
    testing::Values(
        Overrun{"noise of many octaves", noise, 500ms, "takes longer than 500 ms"},
        Overrun{"a dash for each hundredth of a long stroke",
                documentOf("<circle r='1e5' fill='none' stroke='#000' "
                           "stroke-dasharray='0.01'/>"),
                20s, "needs more than 384 MB"},
        Overrun{"letters a billion pixels tall",
                documentOf("<pattern id='p' width='1' height='1'><text font-size='1e9'>W</text>"
                           "</pattern><rect width='16' height='16' fill='url(#p)'/>"),
                20s, "signal 6 (SIGABRT)"}));

TEST(ConfinedPainter, TheFirstJobPastItsBoundEndsTheOthersWithItsReason) {
    using std::chrono::milliseconds;
    const ConfinedPainter painter(painterProgram(), {.time = milliseconds(1000)});
    const auto start = std::chrono::steady_clock::now();
    std::string second;
    std::thread later([&] {
        // Had it to wait for its own bound, it would end past 1900 ms.
        std::this_thread::sleep_for(milliseconds(900));
        // Written on the other thread and read after `join`, so the two do not race.
        second = failureOf([&] { paintedBy(painter, noise); });
    });
    // An EXPECT and not an ASSERT: returning from here with the thread not yet joined would end
    // the whole program.
    EXPECT_THAT(failureOf([&] { paintedBy(painter, noise); }), HasSubstr("longer than 1000 ms"));
    later.join();
    EXPECT_THAT(second, HasSubstr("longer than 1000 ms"));
    // The second job's own bound would end it at 900 + 1000 = 1900 ms, so finishing before 1800
    // shows that the first one's end took it along.
    EXPECT_LT(std::chrono::steady_clock::now() - start, milliseconds(1800));
}

}  // namespace
}  // namespace pelloran
