/*
 * Checks the time allowance and the memory bound that painters are held to. The table-driven cases
 * charge a PainterBudget with made-up durations at made-up times, so they need no sleeping. The
 * later tests run a ConfinedPainter on real documents and compare the text of the Fault it throws,
 * with an empty string for success. Both start out loading, until play() or loaded() moves them on
 * to play.
 */
#include <gmock/gmock.h>

#include <vector>

#include "drawing/pixels.h"
#include "host/confined_painter.h"
#include "host/painter_budget.h"
#include "stage/fault.h"

namespace pelloran {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;
using testing::HasSubstr;

struct Job {
    milliseconds at;  ///< after play began
    milliseconds spent;
};

// One row of the table. Loading jobs are charged first, then playing ones, and `past` indexes the
// joined list from 0, with -1 for none: 400, 400, 300 and 10 ms reach 1100 ms at the third job,
// hence 2.
struct Spending {
    const char* what;
    std::vector<milliseconds> loading;
    std::vector<Job> playing;
    /// The job, counted over both, that goes past the allowance, if one does.
    int past;
    const char* reason = "";

    friend void PrintTo(const Spending& spending, std::ostream* out) { *out << spending.what; }
};

class Budget : public testing::TestWithParam<Spending> {};

TEST_P(Budget, StopsAtTheFirstJobPastItsAllowance) {
    const Spending& spending = GetParam();
    SCOPED_TRACE(spending.what);
    PainterBudget budget({.loading = 1000ms, .playing = 1000ms, .window = 3000ms});
    const auto start = PainterBudget::Clock::now();
    std::vector<std::string> reasons;
    for (const milliseconds spent : spending.loading)
        reasons.push_back(budget.charge(spent, start).value_or(""));
    // What is charged before this counts as loading and what comes after it as play, so it has to
    // stand between the two loops.
    budget.play();
    for (const Job& job : spending.playing)
        reasons.push_back(budget.charge(job.spent, start + job.at).value_or(""));
    // Charging goes on after a refusal, so the first non-empty reason is the one that tells which
    // job went past.
    const auto first = std::ranges::find_if(reasons, [](auto& reason) { return !reason.empty(); });
    ASSERT_EQ(first == reasons.end() ? -1 : first - reasons.begin(), spending.past);
    if (first != reasons.end()) {
        EXPECT_THAT(*first, HasSubstr(spending.reason));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Allowances, Budget,
    testing::Values(
        Spending{"loading within its allowance", {400ms, 600ms}, {}, -1},
        Spending{"loading past it, job by job",
                 {400ms, 400ms, 300ms, 10ms},
                 {},
                 2,
                 "more than 1000 ms as it loads"},
        Spending{"loading is not paid again in play", {900ms}, {{0ms, 900ms}}, -1},
        Spending{"play that leaves the window", {}, {{0ms, 600ms}, {3000ms, 600ms}}, -1},
        Spending{"play within one window",
                 {},
                 {{0ms, 600ms}, {2900ms, 600ms}},
                 1,
                 "more than 1000 ms in 3000 ms of play"},
        // Spaced out, it is still half a core all along.
        Spending{"play spaced out",
                 {},
                 {{0ms, 250ms}, {500ms, 250ms}, {1000ms, 250ms}, {1500ms, 250ms}, {2000ms, 250ms}},
                 4,
                 "of play"}));

std::string documentOf(const std::string& elements) {
    return "<svg xmlns='http://www.w3.org/2000/svg'><g id='artwork-root'>" + elements +
           "</g></svg>";
}

/// Noise that takes a painter some 200 ms to paint, far within a job's bound.
const std::string dear = documentOf(
    "<filter id='f'><feTurbulence baseFrequency='0.5' numOctaves='20000'/></filter>"
    "<rect width='16' height='16' filter='url(#f)'/>");

std::string failureOf(const ConfinedPainter& painter, const std::string& document) {
    std::vector<std::uint32_t> pixels(16 * 16);
    try {
        painter.paint(document, {pixels.data(), 16, 16});
    } catch (const Fault& error) {
        return error.what();
    }
    return "";
}

/// What one job could not spend, twenty do; the drawing's later jobs then fail at once.
TEST(PainterBudget, HoldsTheSumOfAPaintersJobsAsItLoadsAndInPlay) {
    for (const bool inPlay : {false, true}) {
        SCOPED_TRACE(inPlay ? "in play" : "as it loads");
        // A fresh painter for each phase keeps their spending apart. At some 200 ms a job, twenty
        // jobs come to about 4 s: well past 1000 ms, yet well inside the 20 s window, so no early
        // job drops out of the sum.
        const ConfinedPainter painter(
            painterProgram(), {.allowance = {.loading = 1000ms, .playing = 1000ms, .window = 20s}});
        if (inPlay) painter.loaded();
        std::string reason;
        for (int job = 0; job < 20 && reason.empty(); ++job) reason = failureOf(painter, dear);
        EXPECT_THAT(reason, HasSubstr(inPlay ? "1000 ms in 20000 ms of play" : "as it loads"));
        // An empty drawing costs next to nothing, so the same reason here comes from the budget
        // already spent and not from this job's own cost.
        EXPECT_EQ(failureOf(painter, documentOf("")), reason);
    }
}

/// A job that one process could paint alone fails when two share the memory.
TEST(PainterBudget, SharesTheMemoryAmongThePainters) {
    if (!painterMemoryIsBounded) GTEST_SKIP() << "this build's painters are not held to memory";
    const std::string square = documentOf("<rect width='9' height='9'/>");
    for (const int processes : {1, 2}) {
        const ConfinedPainter painter(painterProgram(), {.processes = processes});
        // 36 million pixels of four bytes are 144 million bytes for the picture alone. One process
        // has room to paint it, while two are held to 384 MB each.
        std::vector<std::uint32_t> pixels(std::size_t{6000} * 6000);
        std::string reason;
        try {
            painter.paint(square, {pixels.data(), 6000, 6000});
        } catch (const Fault& error) {
            reason = error.what();
        }
        EXPECT_EQ(reason, processes == 1 ? "" : "painting it needs more than 384 MB") << processes;
    }
}

}  // namespace
}  // namespace pelloran
