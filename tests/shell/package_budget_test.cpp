#include "support/content_server.h"

namespace pelloran {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

/// Runs a package under this allowance for its painters, and leaves it by the options.
std::vector<std::string> linesOf(const std::string& script, const std::string& drawing,
                                 PainterAllowance allowance, const std::string& commands) {
    const ContentServer server(zipOf(
        {{"level.lua", script}, {"level.svg", "<svg><g id='level'>" + drawing + "</g></svg>"}}));
    Player player(
        {.level = 11, .settings = server.settings(), .painterBounds = {.allowance = allowance}});
    player.awaitDownload();
    play(player, commands + "; tap options; wait 500; tap levelSelectBtn; expect screen levelpage");
    return player.device().lines;
}

/// Each piece takes a painter some 200 ms to measure: a dash for each tenth of six long
/// outlines, within what one piece may paint.
TEST(PackageBudget, PiecesEachWithinTheirBoundStopThePackageTogetherAsItLoads) {
    std::string pieces;
    for (int piece = 0; piece < 12; ++piece) {
        for (int outline = 0; outline < 6; ++outline)
            pieces += "<circle r='10000' fill='none' stroke='#000' stroke-dasharray='.1'/>";
        pieces += "<g data-name='x" + std::to_string(piece) + "'/>";
    }
    EXPECT_THAT(linesOf("", pieces, {.loading = 1000ms}, "wait 3000; expect shown loader_mc"),
                ElementsAre(HasSubstr("its painters take more than 1000 ms as it loads")));
}

/// Every new text is laid out by a painter, and paid for.
TEST(PackageBudget, NewWordsEveryFrameStopThePackageInPlay) {
    std::string fields;
    for (int field = 0; field < 10; ++field)
        fields += "<text data-name='t" + std::to_string(field) + "' y='30'>0</text>";
    const std::string script =
        "local n = 0 level:every(16, function() n = n + 1 for i = 0, 9 do "
        "local t = level:get('t' .. i) t:text(tostring(n)) t:overlaps(t) end end)";
    EXPECT_THAT(linesOf(script, fields, {.playing = 100ms, .window = 3000ms}, "wait 5000"),
                ElementsAre(HasSubstr("its painters take more than 100 ms in 3000 ms of play")));
}

}  // namespace
}  // namespace pelloran
