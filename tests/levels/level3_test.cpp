/*
 * Plays level 3 in short scripts that stray from the plain walkthrough and checks the frames,
 * views and strip that result. The fixture gives every test a new Player. walk brings it to just
 * before a named step, walkOn plays on from one, and play runs a script, in which a line break
 * ends a step as a semicolon does.
 */
#include "support/play.h"

namespace pelloran {
namespace {

class Level3 : public testing::Test {
protected:
    Player player{{.level = 3}};
};

TEST_F(Level3, OnlyAFirmShakeMovesTheBagOnceMorePastItsItemWhichStaysInReach) {
    // A tilt must pass 0.3 either way: 0.3 and -0.3 leave the bag on frame 2, and -0.31 moves it
    // to 3. Four more reach 7, the next 8, and the last changes nothing.
    play(player, R"(tap hit1; tap object1; select 1; wait 500; tilt 1; expect frame bag 1
        tap bhit; tilt 0.3; tilt -0.3; expect frame bag 2; tilt -0.31; expect frame bag 3
        tilt 1; tilt 1; tilt 1; tilt 1; expect frame bag 7; tilt 1; expect frame bag 8; tilt 1
        expect frame bag 8; tap object2; tap close1; expect strip 2; expect frame obj1 7)");
}

TEST_F(Level3, TheTrousersOnlyShakeOnceUnbuttonedAndOnceMorePastTheirItem) {
    walk(player, "level3", "The knife");
    play(player, R"(select 16; wait 500; tap pant1; tilt 1; expect frame pant 2
        tap pant2; tilt 1; tilt 1; tilt 1; expect frame pant 6; tilt 1; tilt 1
        expect frame pant 7; tap object17)");
}

TEST_F(Level3, TheDialLocksStayShutUntilTheirCluesAreFound) {
    play(player, R"(tap hit6; tap hita3; wait 300; tap z1 6; tap z2 9; tap z3 8
        wait 500; expect view s9; tap backbtn; tap hit3; tap hita1; wait 300
        tap p1 2; tap p2 3; tap p4 3; tap p6 3; tap p8 2; tap p9 2; wait 500; expect view s4)");
}

TEST_F(Level3, TheOfficeBagOpensWithTheTabletLeftInItsDockWhereItThenStays) {
    // The dials get the same 6, 9 and 8 taps that left s9 showing in the test before; after the
    // sixteen c taps they lead to s8.
    play(player, R"(tap hit9; tap hitt; wait 800
        tap c1; tap c2; tap c3; tap c4; tap c5; tap c6; tap c7; tap c8; tap c9; tap c10; tap c11
        tap c12; tap c13; tap c14; tap c15; tap c16; wait 300
        tap backbtn; expect view s6; expect hidden hita2; tap backbtn
        tap hit6; tap hita3; wait 300; tap z1 6; tap z2 9; tap z3 8; wait 500
        expect view s8; expect hidden hita3; tap backbtn; tap hit5; expect shown object8)");
    // Being shown is not enough: object8 is visible in its dock, yet no touch may reach it.
    EXPECT_FALSE(answers(player, "object8"));
}

TEST_F(Level3, ClosingTheUmbrellaWhileItOpensStillFindsItsSymbol) {
    walk(player, "level3", "The tape");
    // With no wait between hitobj1 and close6, the panel closes while the umbrella is still
    // moving. The icon must show the result at once, and the umbrella must stand on frame 6 when
    // reopened.
    play(player, R"(select 7; wait 500; select 6; tap hitobj1; tap close6
        expect frame obj7.numc 2; wait 2000; select 7; wait 500; expect frame umberla 6)");
}

TEST_F(Level3, ABallLeftWhileItBurstsCountsAndTheSafeOpensWithoutItsPiece) {
    walk(player, "level3", "The pin");
    play(player, R"(select 10; wait 500; tap tie1; tap object11; tap close8; wait 500
        select 11; wait 500; tap pen1; tap object23; tap close17; wait 500
        tap hit8; select 23; tap hitobj3; tap backbtn; expect frame ball 5)");
    // Nothing has been picked up since the ball was hit, so these steps pass only if the burst
    // itself counted.
    walkOn(player, "level3", "The safe", "The ticket");
}

TEST_F(Level3, TheUnlockedSafeShutsAgainAndShowsTheOrderFound) {
    walk(player, "level3", "The safe");
    // Each n shows one more than the taps on its dial: 3, 1, 0 and 2 taps on a1 to a4 give 4, 2, 1
    // and 3.
    play(player, R"(tap hit9; tap compartment; tap hita1; wait 300; tap a1 3; tap a2; tap a4 2
        wait 500; expect frame sec_seat 3; tap backbtn; tap hit9; tap compartment
        expect frame n1 4; expect frame n2 2; expect frame n3 1; expect frame n4 3
        tap hita11; tap object13)");
}

TEST_F(Level3, TheCrankStaysOnItsSpindleWhenTheDoorIsLeft) {
    walk(player, "level3", "Out through");
    play(player, "tap hit12; select 20; tap hitobj5; tap backbtn; tap hit12; tap handle");
}

}  // namespace
}  // namespace pelloran
