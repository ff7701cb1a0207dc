// Each thing that a script is charged for, by work within a frame's allowance and work past it:
// 2 million instructions, where the work left uncharged would be far less.

#include <gmock/gmock.h>

#include "support/content_server.h"
#include "support/markup.h"
#include "support/play.h"

namespace pelloran {
namespace {

// Each row brackets the allowance from both sides: the work done within times must go through, and
// done past times must be stopped.
struct Charge {
    const char* what;
    /// Before play; it sets the 4 KiB text `s`.
    std::string setUp;
    /// Runs `count` times from one handler, with `t` from the set-up.
    std::string work;
    // The counts aim at about half the allowance and twice it. At 200 for a call to the game,
    // 5,000 calls cost 1,000,000 and 20,000 cost 4,000,000, before the loop's own instructions.
    int within;
    int past;
    std::string drawing = "<g id='level'><text data-name='clock'>none</text></g>";
};

/// A chain of clips named n, 40 deep.
std::string chainOfClips() {
    // Each symbol holds the one below it under the same name n, so a single path can run down the
    // whole chain to the rectangle d0.
    std::string symbols = "<rect id='d0' width='1' height='1'/>";
    for (int level = 1; level <= 40; ++level) {
        symbols += "<symbol id='d" + std::to_string(level) + "'><use data-name='n' href='#d" +
                   std::to_string(level - 1) + "'/></symbol>";
    }
    return symbols + "<g id='level'><use data-name='n' href='#d40'/></g>";
}

// Twelve doublings of one byte make 4,096 bytes, which is 256 units of 16 bytes each time the text
// is charged for.
const std::string longText = "s = 'x' for i = 1, 12 do s = s .. s end ";
// The path has 41 names: the first finds d40 and the other 40 lead down to d0. At 16 a name, 1,000
// lookups cost 656,000 and 5,000 cost 3,280,000, besides the calls themselves.
const std::string deepPath = "n" + repeated(".n", 40);

// GoogleTest finds this by its name and the namespace of Charge, and would otherwise print the
// bytes of the struct.
void PrintTo(const Charge& charge, std::ostream* out) {
    *out << charge.what;
}

class ScriptCharge : public testing::TestWithParam<Charge> {
protected:
    /// What the console said once the work had been done `count` times in one handler.
    static std::vector<std::string> linesAfter(int count) {
        const Charge& charge = GetParam();
        // The set-up runs as the script loads, while the loop runs later inside one timer handler,
        // so the repetitions can't spread over several frames. The work may use the loop's i, as
        // some rows do to make a new text each time.
        const std::string script = longText + charge.setUp +
                                   " level:after(10, function() for i = 1, " +
                                   std::to_string(count) + " do " + charge.work + " end end)";
        const ContentServer server(
            zipOf({{"level.lua", script}, {"level.svg", "<svg>" + charge.drawing + "</svg>"}}));
        Player player({.level = 11, .settings = server.settings()});
        player.awaitDownload();
        player.wait(1s);
        return player.device().lines;
    }
};

// Each count gets its own server and player, so the second run does not start with what the first
// one spent.
TEST_P(ScriptCharge, WorkWithinAFramesAllowanceGoesOnAndWorkPastItIsStopped) {
    const Charge& charge = GetParam();
    EXPECT_THAT(linesAfter(charge.within), testing::IsEmpty())
        << charge.what << ", " << charge.within << " times, is within the allowance";
    EXPECT_THAT(linesAfter(charge.past), testing::ElementsAre(testing::HasSubstr("works too long")))
        << charge.what << ", " << charge.past << " times, is past the allowance";
}

// A row's counts follow from its charge: string.byte gives back 4,096 values, so 200 calls cost
// 819,200 and 1,000 cost 4,096,000. The table of 10,000 elements costs 160,000 a call, so 5 calls
// pass and 25 do not. Tests are named by index because the descriptions hold spaces and commas,
// which a test name can't.
INSTANTIATE_TEST_SUITE_P(
    , ScriptCharge,
    testing::Values(
        Charge{"the script's own instructions", "", "", 1'000'000, 4'000'000},
        Charge{"a handler or timer that runs, 1,000", "", "level:every(1, function() end)", 100,
               1'990},
        Charge{"a call to the game, 200", "", "level:visible(true)", 5'000, 20'000},
        Charge{"a text laid out anew, 80,000", "local t = level:get('clock')",
               "t:text(tostring(i)) t:overlaps(t)", 12, 50},
        Charge{"a clip built, 40, and each that a removal takes away, 16", "",
               "level:show(2) level:show(1)", 1, 4,
               nestedClips(4) +
                   "<g id='level' data-frames='2'><use data-on='2' data-name='m' href='#c4'/></g>"},
        Charge{"a clip below one whose bounds are measured, 16", "local m = level:get('m')",
               "m:overlaps(m)", 5, 25,
               nestedClips(4) + "<g id='level'><use data-name='m' href='#c4'/></g>"},
        Charge{"a clip passed along a path, 16", "", "level:get('" + deepPath + "')", 1'000, 5'000,
               chainOfClips()},
        Charge{"an element of a table given to a library call, 16",
               "local t = {} for i = 1, 10000 do t[i] = i end", "type(t)", 5, 25},
        Charge{"a value that a library call gives back, 1", "", "string.byte(s, 1, -1)", 200,
               1'000},
        Charge{"16 bytes of a text given to a library call, 1", "", "string.len(s)", 4'000, 16'000},
        Charge{"16 bytes of a text given to a call of the base library, 1", "", "type(s)", 4'000,
               16'000},
        Charge{"16 bytes of memory that the script takes, 1", "", "local x = s .. i", 4'000,
               16'000}),
    [](const testing::TestParamInfo<Charge>& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace pelloran
