#include <gmock/gmock.h>

#include <functional>
#include <thread>
#include <vector>

#include "drawing/pixels.h"
#include "host/confined_painter.h"
#include "stage/fault.h"

namespace pelloran {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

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

std::string failureOf(const std::function<void()>& job) {
    try {
        job();
    } catch (const Fault& error) {
        return error.what();
    }
    return "none";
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
    EXPECT_THAT(failureOf([&] { painter.measure(square); }), HasSubstr(overrun.reason));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    const ConfinedPainter another(painterProgram());
    EXPECT_EQ(paintedBy(another, square), paintedBy(painterInProcess(), square));
}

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
        second = failureOf([&] { paintedBy(painter, noise); });
    });
    EXPECT_THAT(failureOf([&] { paintedBy(painter, noise); }), HasSubstr("longer than 1000 ms"));
    later.join();
    EXPECT_THAT(second, HasSubstr("longer than 1000 ms"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, milliseconds(1800));
}

}  // namespace
}  // namespace pelloran
