/*
 * Tests the rules of level 2 that its walkthrough does not touch: locks tried too early, items
 * used in another order, the tilted bag and the clock after the escape. The walkthrough brings the
 * player to just before a named part, and scripts take over from there. What is drawn and what
 * answers a tap are checked separately, since a thing can be seen without being within reach.
 */
#include "support/play.h"

namespace pelloran {
namespace {

class Level2 : public testing::Test {
protected:
    Player player{{.level = 2}};
};

TEST_F(Level2, TheGloveBoxStaysShutUntilThePhoneIsOnAndThenNeedsAPress) {
    // The code is set before the phone is on, and neither switching it on nor waiting opens the
    // box. z1 to z3 are left alone after that; it is pressing z4 again that has the code looked
    // at.
    play(player, R"(tap hit4; tap object2; tap backbtn; tap hit5; wait 300
        tap z1 5; tap z2 3; tap z3; tap z4; wait 1000; expect frame puz1 1
        select 2; wait 500; tap phone1; tap close1; wait 1000; expect frame puz1 1
        tap z4 6; wait 500; expect frame puz1 2; expect strip
        tap backbtn; expect frame puz1 2; expect shown object3
        tap hit5; tap object3; tap backbtn; expect hidden puz1.object3)");
}

TEST_F(Level2, CopiesOfThingsInOtherViewsDoNotAnswer) {
    play(player, "tap hit8; expect shown object14");
    // Being drawn is not enough: this copy belongs to another view, while object20 can be taken
    // here.
    EXPECT_FALSE(answers(player, "object14"));
    EXPECT_TRUE(answers(player, "object20"));
}

TEST_F(Level2, TheBagOnlyMovesWhileUntiedAndItsPanelIsOpenAndStopsOnItsItem) {
    // Tilting does nothing before bhit is tapped, nor while the panel is closed. The six tilts in
    // a row are meant to be more than needed: the bag must stop where object15 can be taken, not
    // run past it.
    play(player, R"(tap hit2; tap object14; select 14; wait 500
        tilt 1; expect frame panel2_mc.bag 1; tap bhit; tilt 0; expect frame panel2_mc.bag 3
        tap close2; tilt 1; expect frame panel2_mc.bag 3; wait 500; select 14; wait 500
        tilt 0; tilt 0; tilt 0; tilt 0; tilt 0; tilt 0; tap object15; tap close2; expect strip 15)");
}

TEST_F(Level2, TheKnifeIsAwayWhileItCutsAndLeavesAfterItsThirdUseInAnyOrder) {
    walk(player, "level2", "The stamp");
    // The back button is hidden during the first cut, so the view cannot be left while the knife
    // is away. The knife returns after two uses and is missing from the strip after the third.
    play(player, R"(tap hit8; select 21; tap hitobj7; expect hidden obj21; expect hidden backbtn
        wait 1800; expect shown obj21; tap backbtn
        tap hit3; select 21; tap hitobj4; wait 800; expect shown obj21; tap backbtn
        select 8; wait 500; select 21; tap hitobj3; wait 1500; expect hidden obj21
        expect strip 8 14 17 20 11 1 22)");
}

TEST_F(Level2, TheDispenserTakesOneCoinAtATimeInEitherOrder) {
    walk(player, "level2", "The coins");
    play(player,
         "select 6; wait 500; tap lighter1; tap lighter2; select 22; tap hitobj5; wait 2800");
    // The slot takes no second coin until object23, which the first one brought, has been taken.
    EXPECT_FALSE(answers(player, "hitobj5"));
    play(player, R"(tap object23; select 11; tap hitobj5; wait 1200; tap object19
        tap close11; expect hidden obj6; expect strip 17 20 12 10 23 19)");
}

TEST_F(Level2, TheOrderLockNeedsAllFourSymbolsInTheOrderFound) {
    walk(player, "level2", "The meter");
    // The right code, 3, 1 and 2 taps, but entered too early: the view must stay s13.
    play(player,
         "tap hit11; tap hita1; wait 300; tap a2 3; tap a3; tap a4 2; wait 500; expect view s13; "
         "tap backbtn");
    walkOn(player, "level2", "The meter", "The roof console");
    // The reels start afresh on this visit. The taps add up to 1 + 2 = 3, 2 + 3 = 5 and 3 + 3 = 6,
    // which on reels of four symbols is 3, 1 and 2 again, and now it opens.
    play(player,
         R"(tap hit11; tap hita1; wait 300; tap a2; tap a3 2; tap a4 3; wait 500; expect view s13
        tap a2 2; tap a3 3; tap a4 3; wait 500; expect view s12; expect hidden hita1)");
}

TEST_F(Level2, ClosingTheOptionsAfterTheEscapeLeavesTheClockStopped) {
    walk(player, "level2", "Out through");
    play(player, R"(tap hit9; select 13; tap hitobj11; tap gung; wait 600; tap gung1
        tap options; wait 500; expect hidden options; tap closeOp; wait 5000; expect screen escapepage)");
    // Had closing the options started the clock again, the 5 s that follow would put the running
    // count ahead of the stored one.
    EXPECT_EQ(player.shell().progress().timeCount(2), player.device().flushed.at("timeCount2"));
}

}  // namespace
}  // namespace pelloran
