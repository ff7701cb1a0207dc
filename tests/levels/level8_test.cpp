/*
 * Covers level 8, whose scripts add dragging to tapping: press, move and release draw through the
 * maze and set the hands of the watch. Tests walk to just before a step, then try it without its
 * clue, disturb it or come back to it later. Where a named tap cannot express the case, they touch
 * a bare point or query the clips directly for glow, scale or the number of lines drawn.
 */
#include "support/play.h"

namespace pelloran {
namespace {

class Level8 : public testing::Test {
protected:
    // Counts the lines now drawn on the canvas of mc; a wiped trail gives 0.
    std::size_t trail() { return player.clip("mc").canvas().lines().size(); }

    Player player{{.level = 8}};
};

TEST_F(Level8, ACardMustBeOpenedBeforeItsLockOpensAndAPouchOncePulledIsFoundOpen) {
    play(
        player,
        R"(tap hit8; wait 1000; tap zip; tap pback_btn; wait 500; tap hit19; wait 1000; tap backbtn1
        tap hit8; wait 1000; tap thing1; tap pback_btn; wait 500
        tap hit9; wait 1000; tap puzzle1p.s2 2; tap puzzle1p.s3; tap puzzle1p.s4 3; wait 300; expect frame puz1 1
        select 1; wait 500; tap zs1; tap close1; wait 700; tap puzzle1p.s1 4; wait 300; expect frame puz1 2)");
}

TEST_F(Level8, TheMazesWallsOnlyWipeTheTrailAndItsGoalNeedsTheSketch) {
    walk(player, "level8", "The maze");
    play(player, "tap hit10; wait 1001; press s1; move 300 120 4");
    // The drag to 300 120 is made in four moves, and each adds a line. Carrying on to 520 120
    // crosses a wall and clears them all, though the press is still held.
    EXPECT_EQ(trail(), 4U);
    play(player, "move 452 120; move 520 120");
    EXPECT_EQ(trail(), 0U);
    // The first run reaches s10 without the sketch, so the view stays bg3. After item 5 has been
    // opened, a drag that stops short still does nothing, and the full one from s5 to s10 leads
    // out for good: hit10 no longer enters.
    play(player, R"(move s10; release; expect view bg3; expect hidden ball
        select 5; wait 500; tap zs1; tap close1; wait 700
        press s5; move 836 144; release; touch 990 500; expect view bg3
        press s5; move s10; release; expect view bg1; expect strip
        tap hit10; wait 1000; expect view bg1)");
}

TEST_F(Level8, ThePressCountNeedsTheScrollAndAnyStrayPressStartsItAgain) {
    // Three, five and seven presses. The final semicolon lets further steps be appended directly.
    const std::string answer = "tap puzzle5p.s1 3; tap puzzle5p.s2 5; tap puzzle5p.s3 7;";
    walk(player, "level8", "The scroll");
    play(player, "tap hit19; wait 1000; tap hit7; wait 1000;" + answer + "expect frame buttn 1");
    play(player, "select 6; wait 500; tap close1; wait 700; tap puzzle5p.s1 3");
    EXPECT_TRUE(player.clip("puzzle5p.s1").glow());
    // A fourth press on s1 is one too many: the glow that came with the third goes out and the
    // count starts again, so the whole answer has to be given afresh.
    play(player, "tap puzzle5p.s1");
    EXPECT_FALSE(player.clip("puzzle5p.s1").glow());
    play(player, "wait 500; expect frame puzzle5p.s1 1;" + answer +
                     "expect frame buttn 2; expect strip 7; expect frame minibar 1");
    EXPECT_EQ(player.clip("baseImage").scale(), 4);

    // On a later visit the buttons answer again, but the camera stays where it is.
    play(player,
         "tap vback_btn; wait 500; tap backbtn1; tap hit19; wait 1000; tap hit7; wait 1000;" +
             answer + "expect strip 7");
    // Judges the camera by where one point of the picture lands on the stage, not by its scale.
    EXPECT_GT(player.clip("baseImage").transform()(Point{382, 400}).x, 500);
}

TEST_F(Level8, TheStrongboxShutsItsLidWithItsPanelAndNeedsTheSnowGlobeSeen) {
    walk(player, "level8", "The signpost");
    play(
        player,
        R"(select 7; wait 500; tap lid; tap puzzle7p.s1 2; tap puzzle7p.s2 3; tap puzzle7p.s4; wait 300
        expect frame top1 2; tap close1; wait 700; expect frame top1 1; expect frame stobj7 1)");
}

TEST_F(Level8, TheChipCardIsTakenOnceAlthoughWalletAndIconBothOfferIt) {
    walk(player, "level8", "The chip card");
    play(player, "select 9; wait 500; tap zip1 11; tap close1; wait 700; expect frame stobj9 12");
    // Takes thing10 straight from the icon in the strip, without opening the panel. value() throws
    // if no point of the clip can be touched. The panel opened next must no longer offer the card,
    // and item 9 leaves when it closes.
    player.touch(player.reach(player.clip("stobj9.thing10")).value());
    play(player,
         "select 9; wait 500; expect hidden obj7.thing10; tap close1; wait 700; expect strip 7 10");
}

TEST_F(Level8, ASecondClickOnACloseButtonDoesNotCloseTheNextPanel) {
    walk(player, "level8", "The scroll");
    // The second click is given as a point because the button is already closing by then. It falls
    // 150 ms after the first, and the panel for item 7 is opened 50 ms later, so a leftover close
    // would hit that one.
    play(player,
         "select 6; wait 500; tap close1; wait 150; touch 987 71; wait 50; select 7; wait 1000; "
         "expect shown panel5; expect shown panel_stop_mc");
}

TEST_F(Level8, AHandCountsOnceReleasedOnItsMarkAfterTheWatchIsWiped) {
    const std::string bigHand = "press bigneedle; move s8; release;";
    const std::string smallHand = "press smallneedle; move h8; release;";
    walk(player, "level8", "The cloth");
    play(player, "tap hit19; wait 1000; tap hit6; wait 1000;" + bigHand + smallHand +
                     "expect frame puz9 1; tap vback_btn; wait 500; tap backbtn1");
    walkOn(player, "level8", "The cloth", "The clock");
    // The small hand is released on h8 and then dragged away, yet it still counts: once the big
    // hand is released on s8, puz9 goes to 2. The stray release at 300 330 in between leaves it on
    // 1.
    play(player, "tap hit19; wait 1000; tap hit6; wait 1000;" + smallHand + R"(
        press smallneedle; move 800 330; release; press bigneedle; move 300 330; release; expect frame puz9 1;)" +
                     bigHand + "expect frame puz9 2; expect strip");
}

TEST_F(Level8, TheDriversDoorLightsWithTheLoungesLockAndStillOpensFromTheButton) {
    walk(player, "level8", "The car key");
    // Using item 16 in the lounge changes door1 from 1 to 5, seen only after going back. The
    // escape then starts from clk on a later visit, not from the key.
    play(player, R"(tap backbtn1; expect frame door1 1; tap hit19; wait 1000
        tap hit1; wait 1000; select 16; tap hitobj5; tap vback_btn; wait 500; tap backbtn1
        expect frame door1 5; tap hit19; wait 1000; tap hit1; wait 1000; tap clk
        expect frame door1 2; wait 3400; expect screen escapepage)");
}

TEST_F(Level8, AZoomDuringTheDoorsOpeningDoesNotLoseTheEscape) {
    for (const char* pause : {"0", "900"}) {
        // A new Player for each pause, since a run ends on the escape page. The pauses put the
        // zoom right at the start of the opening and 900 ms into it.
        Player hasty({.level = 8});
        walk(hasty, "level8", "The car key");
        play(hasty, std::string("tap hit1; wait 1000; select 16; tap hitobj5; tap clk; wait ") +
                        pause + "; tap hit19; wait 3400; expect screen escapepage");
    }
}

}  // namespace
}  // namespace pelloran
