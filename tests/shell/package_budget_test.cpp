#include "support/content_server.h"
#include "support/dear_artwork.h"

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

TEST(PackageBudget, PiecesEachWithinTheirBoundStopThePackageTogetherAsItLoads) {
    EXPECT_THAT(
        linesOf("", slowToMeasure(40), {.loading = 1000ms}, "wait 3000; expect shown loader_mc"),
        ElementsAre(HasSubstr("its painters take more than 1000 ms as it loads")));
}

/// Every new text is laid out by a painter, and paid for.
TEST(PackageBudget, NewWordsEveryFrameStopThePackageInPlay) {
    const auto [script, fields] = newWordsEveryFrame(10);
    EXPECT_THAT(linesOf(script, fields, {.playing = 100ms, .window = 3000ms}, "wait 5000"),
                ElementsAre(HasSubstr("its painters take more than 100 ms in 3000 ms of play")));
}

}  // namespace
}  // namespace pelloran
