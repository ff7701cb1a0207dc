/*
 * Tests level 6 for gates, long movements and work broken off in the middle. The locks are tried
 * on an untouched level; the other tests walk to just before a step and then leave, wait or change
 * the order of steps. What the strip holds after a panel closes or a view is left shows whether an
 * item was used up too early or too late.
 */
#include "support/play.h"

namespace pelloran {
namespace {

class Level6 : public testing::Test {
protected:
    Player player{{.level = 6}};
};

TEST_F(Level6, NoDialLockOpensBeforeItsGate) {
    // Five locks are tried in one run, with nothing found beforehand. After each attempt but the
    // last, two taps on backbtn leave the dials and then their surroundings, so the next hotspot
    // can be reached; nxtbut comes before the last two.
    play(player, R"(tap hit3; tap hita1; wait 300; tap z1; tap z2 2
        tap z3 3; wait 300; expect view s22; tap backbtn; tap backbtn
        tap hit6; tap hita3; wait 300; tap z2 3; wait 300; expect view s24; tap backbtn; tap backbtn
        tap hit8; tap hita3; wait 300; tap z1; tap z2 2; tap z3 3; tap z4 4; wait 300
        expect view s15; tap backbtn; tap backbtn; tap nxtbut
        tap hitj3; tap hita3; wait 300; tap z1 5; tap z2 4; tap z3 2; tap z4 8; wait 300
        expect view s23; tap backbtn; tap backbtn
        tap hitj4; tap hita3; wait 300; tap z1 3; tap z2 2; tap z3 4; wait 300; expect view s12)");
}

TEST_F(Level6, TheBottleStaysInTheStripAtItsStageUntilTheSprayIsTaken) {
    walk(player, "level6", "The spray");
    // The icon follows the panel only when it closes: it still shows 1 after item 3 is used, and 2
    // after close5. Taking object11 puts 11 beside 2 in the strip, and 2 leaves at the next close.
    play(player, R"(select 2; wait 500; select 3; tap hitobj6; expect frame obj2 1; tap close5
        expect frame obj2 2; wait 500; select 2; wait 500; tap spreybott.clue1; wait 300; tap close5
        expect frame obj2 4; expect strip 2; wait 500
        select 2; wait 500; tap object11; expect strip 2 11; tap close5; expect strip 11)");
}

TEST_F(Level6, TheGearsBlockEveryTouchWhileTheyTurnAndDoNotTurnAgain) {
    walk(player, "level6", "The gears");
    // The turning lasts 2400 ms. One millisecond before its end backbtn must still be dead, and at
    // the end it must work, with the gears on frame 10.
    play(player, "tap hit2; select 11; tap hitobj1; wait 2399");
    EXPECT_FALSE(answers(player, "backbtn"));
    play(player, "wait 1; tap backbtn; expect frame gearing 10");
}

TEST_F(Level6, ThePenDriveWaitsInTheOpenHatch) {
    walk(player, "level6", "The pen drive");
    play(player, R"(tap backbtn; expect view s43; expect hidden hita1
        tap zoom1; expect view s7; expect frame hole1 4; tap backbtn; tap object4; expect strip 4)");
}

TEST_F(Level6, TheBoardsResumeWhereTheyWereLeft) {
    walk(player, "level6", "The boards");
    // Item 7 is not selected again on the second visit; the taps simply go on with wood2, so the
    // place reached before leaving must have been kept.
    play(player, R"(tap hit7; select 7; tap hitobj3; tap wood; tap wood1; tap backbtn
        expect frame clickcup 4; tap hit7; tap wood2; tap wood3; tap wood; tap object8)");
}

TEST_F(Level6, TheLockerOpensWithoutTheCardsAndThenTakesNothingFromTheStrip) {
    walk(player, "level6", "The boards");
    // Skips the boards and plays the locker first. Item 7 is still held then, and 8 has not been
    // found; playing the boards afterwards trades 7 for 8 and leaves 9 alone.
    walkOn(player, "level6", "The locker", "The blue box");
    play(player, "expect strip 7 9");
    walkOn(player, "level6", "The boards", "The locker");
    play(player, "expect strip 9 8");
    walkOn(player, "level6", "The blue box");
}

}  // namespace
}  // namespace pelloran
