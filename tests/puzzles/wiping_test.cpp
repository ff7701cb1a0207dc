/*
 * Moves a cloth over a dirty tray and checks the frame that each count of moves brings. Tray
 * leaves the cloth grasped, so that calls of frameAfter() add up on one running count. Frames 3,
 * 4, 5 and 6 come at counts 150, 250, 350 and 450, and count 466 finishes the tray. Crossing an
 * edge starts the count over, while closing the panel keeps it.
 */
#include "support/play.h"

namespace pelloran {
namespace {

/// The tray's panel with the cloth grasped over the dirt, at a count of 1.
struct Tray {
    Tray() {
        walk(player, "level4", "The tray");
        play(player, "select 16; wait 500; select 15; tap hitobj3; press item1");
    }

    /// The tray's frame after that many more moves over the dirt.
    int frameAfter(int moves) {
        player.move({600, 320}, moves);
        return player.clip("hash").frame();
    }

    Player player{{.level = 4}};
};

class WipingTheTray : public testing::Test, protected Tray {};

TEST_F(WipingTheTray, GetsCleanerInFourStagesAndFinishesOnce) {
    // Each stage is checked one move short and then on the move itself: 1 + 148 = 149 still shows
    // frame 2, and 150 shows 3.
    for (int frame = 2; const int moves : {149, 100, 100, 100}) {
        EXPECT_EQ(frameAfter(moves - 1), frame);
        EXPECT_EQ(frameAfter(1), ++frame);
    }
    // The 15 moves bring the count from 450 to 465, which no waiting finishes. One more makes 466,
    // and frame 7 follows 10 ms later although the cloth has gone past the edge by then.
    play(player, R"(move 600 320 15; wait 100; expect frame hash 6
        move 600 320; move 0 0; wait 9; expect frame hash 6; wait 1; expect frame hash 7
        move 600 320 9; release; tap sym; expect frame hash 8
        tap close13; expect frame hash 7; expect frame obj16.numc 3)");
}

TEST_F(WipingTheTray, EachEdgeTakesTheClothAwayAndStartsOverEvenAtTheVeryEnd) {
    for (const Point beyond : {Point{5, 320}, Point{1270, 320}, Point{600, 5}, Point{600, 715}}) {
        EXPECT_EQ(frameAfter(462), 6);
        player.move(beyond);
        // If these 200 moves counted they would reach frame 3, so frame 2 shows that they do
        // nothing until the cloth is grasped anew.
        EXPECT_EQ(frameAfter(200), 2);
        EXPECT_EQ(player.clip("item1").position(), (Point{-20, -6}));
        play(player, "release; press item1");
    }
    EXPECT_EQ(frameAfter(148), 2);
    EXPECT_EQ(frameAfter(1), 3);
}

TEST_F(WipingTheTray, KeepsItsCountAndItsClothWhileThePanelIsClosed) {
    EXPECT_EQ(frameAfter(299), 4);
    play(player, R"(release; tap close13; wait 500; press 600 680; move 20 680 60; release
        select 16; wait 500; press 500 300)");
    // The count goes on from 300 to 349, but the reopened tray looks dirty until 350 sets frame 5.
    EXPECT_EQ(frameAfter(49), 2);
    EXPECT_EQ(frameAfter(1), 5);
}

TEST(Wiping, ShownDirtyByAReopenCatchesUpWithinARangeAndNotPastIt) {
    struct Case {
        int countAtClose;
        int frameAtClose;
        int frameAfterNextMove;
    };
    // The count starts at 1; each frame holds from the first count of its range to the last.
    for (const Case& c :
         {Case{150, 3, 3}, Case{153, 3, 3}, Case{154, 3, 2}, Case{451, 6, 6}, Case{455, 6, 2}}) {
        SCOPED_TRACE(c.countAtClose);
        Tray tray;
        EXPECT_EQ(tray.frameAfter(c.countAtClose - 1), c.frameAtClose);
        play(tray.player, R"(release; tap close13; wait 500; select 16; wait 500
            expect frame hash 2; press 600 320)");
        // This move adds one to the count at closing: 153 becomes 154 and still brings frame 3
        // back, while 154 becomes 155 and leaves the tray at 2.
        EXPECT_EQ(tray.frameAfter(1), c.frameAfterNextMove);
    }
}

TEST(Wiping, AsksForNoAdvert) {
    Player player({.level = 4, .settings = Settings{}});
    walk(player, "level4", "The key");
    walkOn(player, "level4", "The menu", "The tray");  // the front locker has had an advert loaded
    play(player, R"(select 16; wait 500; select 15; tap hitobj3; press item1; move 600 320 465
        release; wait 10; expect frame hash 7)");
    EXPECT_TRUE(answers(player, "sym")) << "no advert covers it";
    play(player, "tap close13; tap options; expect shown interstitial");
}

}  // namespace
}  // namespace pelloran
