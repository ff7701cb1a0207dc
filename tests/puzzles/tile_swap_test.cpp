/*
 * Tests the puzzle in which two presses exchange the pieces on two tiles, on level 6 and under
 * rules of the tests' own. A layout lists the frames of z1 to z9, so index 0 is z1; `layoutOf`
 * reads one and `arrange` taps pairs until a wanted one is reached. `withLookAlikes` puts a scene
 * with just this puzzle in level 6's place, where a tile may accept several pieces.
 */
#include "puzzles/tile_swap.h"

#include "playtest/solvers/solvers.h"
#include "scene/view_scene.h"
#include "stage/names.h"
#include "support/play.h"

namespace pelloran {
namespace {

using Layout = std::vector<int>;

const Layout picture{3, 4, 5, 10, 7, 8, 9, 6, 2};

Layout layoutOf(Player& player) {
    Layout frames;
    for (const Clip* tile : player.clip("puzzlef6").series("z")) frames.push_back(tile->frame());
    return frames;
}

/// From the last tile to the first.
void arrange(Player& player, const Layout& wanted) {
    // Tiles already set aren't touched again, and tile 1 is right once the rest are. If the piece
    // for tile 9 lies on tile 4, this sends "tap z9; tap z4". `wanted` must hold the dealt frames
    // without repeats, and no tile may be waiting for its partner.
    for (int tile = 9; tile > 1; --tile) {
        const int frame = wanted[static_cast<std::size_t>(tile - 1)];
        const Layout now = layoutOf(player);
        const int from = static_cast<int>(std::ranges::find(now, frame) - now.begin()) + 1;
        if (from != tile) play(player, numbered("tap z", tile) + numbered("; tap z", from));
    }
}

TEST(TileSwap, DealsEveryPieceOnceExchangesPairsAndStartsAfreshAtEachVisit) {
    Player player({.level = 6});
    play(player, "tap hit1; tap hita; wait 0");
    Layout expected = layoutOf(player);
    EXPECT_THAT(expected, testing::UnorderedElementsAreArray(picture));

    // Two taps on z5 pair it with itself and change nothing, so z1 begins a new pair, which z9
    // completes.
    play(player, "tap z5 2; tap z1");
    EXPECT_EQ(layoutOf(player), expected);
    EXPECT_FALSE(player.clip("z1").glow());
    play(player, "tap z9");
    std::swap(expected[0], expected[8]);
    EXPECT_EQ(layoutOf(player), expected);

    play(player, "tap z2; tap backbtn; tap hita; wait 0");
    const Layout second = layoutOf(player);
    EXPECT_NE(second, expected);
    // If the z2 pressed before leaving were still waiting, z3 would become its partner and the two
    // pieces would change places.
    play(player, "tap z3");
    EXPECT_EQ(layoutOf(player), second);
}

TEST(TileSwap, APictureMadeBeforeTheGateOpensIsAcceptedAtTheNextPress) {
    Player player({.level = 6, .settings = Settings{}});
    loadAdvert(player);
    play(player, R"(tap nxtbut; tap hitj1; tap flap; tap object1; tap backbtn; tap backbtn
        tap hit1; tap hita; wait 0)");
    arrange(player, picture);
    // The finished picture lies there for 1,000 ms after the clue is closed and nothing happens;
    // it is the press on z4 that gets it accepted.
    play(player, "select 1; wait 500; tap clue1; tap close1; wait 1000; expect view s3; tap z4");
    play(player, "expect shown interstitial; wait 299; expect view s3; expect strip 1");
    play(player, "wait 1; expect view s4; expect strip; expect hidden hita");
}

TEST(TileSwap, OnceSolvedItTakesNoPressAndItsResultFollowsThePlayerToAnyView) {
    // The player steps back one view or two before the 300 ms are up, and the result brings up s4
    // from either.
    for (const char* leave : {"tap backbtn", "tap backbtn; tap backbtn"}) {
        Player player({.level = 6});
        walk(player, "level6", "The tiles");
        play(player, "tap hit1; tap hita; wait 0");
        arrange(player, picture);
        EXPECT_FALSE(answers(player, "z1"));
        play(player, leave);
        play(player, "wait 300; expect view s4; expect hidden hita; tap object2; expect strip 3 2");
    }
}

/// The cool box's tiles under other rules: marked, from frame 1, and with pieces that look alike.
PlayerOptions withLookAlikes() {
    const auto setUp = [](Clip& clip, Mainclass& shell) {
        // Tiles 1 and 4 both accept pieces 2 and 5, and tiles 3, 5 and 6 accept 1, 3 and 4, so
        // pieces within such a group may trade places and still be right.
        const TileSwap rules{
            .tiles = "z",
            .target = {{2, 5}, {6}, {1, 3, 4}, {2, 5}, {1, 3, 4}, {1, 3, 4}, {7}, {8}, {9}},
            .mark = Glow{.blur = 7},
            .result = {300ms, {goTo("bg1")}},
        };
        const Content content{.style = ViewScene::style(),
                              .bindings = {{"puzzlef6", rules, {"s3"}}}};
        const std::vector<View> views{{.label = "bg1", .routes = {{"hit1", "s3"}}}};
        clip.attach<ViewScene>(clip, shell, content, views);
    };
    return {.level = 6, .levels = {{"level6", {"level6", setUp}}}};
}

TEST(TileSwap, TheMarkIsOnTheFirstTileOfAPairUntilTheSecondPress) {
    Player player(withLookAlikes());
    play(player, "tap hit1; wait 0");
    // The mark goes out both when z2 is pressed again and when z7 completes the exchange.
    for (const char* second : {"z2", "z7"}) {
        player.tap("z2");
        EXPECT_TRUE(player.clip("z2").glow());
        player.tap(second);
        EXPECT_FALSE(player.clip("z2").glow() || player.clip("z7").glow());
    }
}

TEST(TileSwap, PiecesThatLookAlikeAreRightInEachOthersPlaces) {
    Player player(withLookAlikes());
    for (const Layout& right :
         {Layout{2, 6, 1, 5, 3, 4, 7, 8, 9}, Layout{5, 6, 4, 2, 1, 3, 7, 8, 9}}) {
        play(player, "tap hit1; wait 0");
        Layout nearly = right;
        // With the last two exchanged the picture stays wrong until z8 and z9 are tapped.
        // Arranging straight to `right` could meet an equally right layout on the way, after which
        // the tiles take no more presses.
        std::swap(nearly[7], nearly[8]);
        arrange(player, nearly);
        play(player, "wait 300; expect view s3; tap z8; tap z9; wait 300; expect view bg1");
    }
    // The press on z6 leaves half a pair behind, which workPuzzle has to cope with.
    play(player, "tap hit1; wait 0; tap z6");
    workPuzzle(player, *player.clip("puzzlef6").attached<Puzzle>());
    play(player, "wait 300; expect view bg1");
}

}  // namespace
}  // namespace pelloran
