#include "support/content_server.h"
#include "support/dear_artwork.h"

namespace pelloran {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

/// Runs a package under this allowance for its painters, does `during` and leaves it by the
/// options.
std::vector<std::string> linesOf(const std::string& script, const std::string& drawing,
                                 PainterAllowance allowance,
                                 const std::function<void(Player&)>& during) {
    const ContentServer server(zipOf(
        {{"level.lua", script}, {"level.svg", "<svg><g id='level'>" + drawing + "</g></svg>"}}));
    Player player(
        {.level = 11, .settings = server.settings(), .painterBounds = {.allowance = allowance}});
    player.awaitDownload();
    during(player);
    play(player, "tap options; wait 500; tap levelSelectBtn; expect screen levelpage");
    return player.device().lines;
}

TEST(PackageBudget, PiecesEachWithinTheirBoundStopThePackageTogetherAsItLoads) {
    EXPECT_THAT(linesOf("", slowToMeasure(40), {.loading = 1000ms},
                        [](Player& player) { play(player, "wait 3000; expect shown loader_mc"); }),
                ElementsAre(HasSubstr("its painters take more than 1000 ms as it loads")));
}

/// Every new text is laid out by a painter beside the game, as frames pass, and paid for.
TEST(PackageBudget, NewWordsEveryFrameStopThePackageInPlay) {
    const auto [script, fields] = newWordsEveryFrame(10);
    const auto inRealTime = [](Player& player) {
        playInRealTime(player, 10s, [&] { return !player.device().lines.empty(); });
    };
    EXPECT_THAT(linesOf(script, fields, {.playing = 100ms, .window = 3000ms}, inRealTime),
                ElementsAre(HasSubstr("its painters take more than 100 ms in 3000 ms of play")));
}

}  // namespace
}  // namespace pelloran
