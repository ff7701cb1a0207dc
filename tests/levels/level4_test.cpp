/*
 * Drives level 4 through early attempts, interrupted actions and unusual orders, then checks what
 * the scene remembers of them. Tests that need progress first walk to just before a named step and
 * leave it from there by script; the others start from the untouched level. Frames and strip
 * contents tell most of the outcome, while answers asks whether a touch would reach a clip at all,
 * which its frame cannot tell.
 */
#include "support/play.h"

namespace pelloran {
namespace {

class Level4 : public testing::Test {
protected:
    Player player{{.level = 4}};
};

TEST_F(Level4, OnlyAFirmShakeEmptiesTheBagAndTheSocksAndMovesThemOnceMorePastTheirItems) {
    // Both props follow one rule. The bag goes from 3 to 8 on six tilts, so the last is ignored,
    // and the socks go from 5 to 7 on three. Item 5 leaves the strip when its panel closes, not
    // when object6 is taken.
    play(player, R"(tap hit3; tap object2; select 2; wait 500; tilt 1; expect frame bag 1
        tap bhit; tilt 0.3; tilt -0.3; expect frame bag 2; tilt -0.31; expect frame bag 3
        tilt 1; tilt 1; tilt 1; tilt 1; tilt 1; tilt 1; expect frame bag 8; tap object4
        tap close2; wait 500; select 4; wait 500; tap pizza1; tap object5; tap close4; wait 500
        select 5; wait 500; tilt 1; tap socks1; tilt 1; tilt 1; tilt 1; expect frame socks 5
        tilt 1; tilt 1; tilt 1; expect frame socks 7; tap object6; expect strip 5 6; tap close3
        expect strip 6)");
}

TEST_F(Level4, OnceShakenTheBagAndTheSocksAreEmptiedByShakingOnly) {
    play(player, "tap hit3; tap object2; select 2; wait 500; tap bhit");
    // The tap on bhit has already brought the bag to frame 2, so the first tilt here makes it 3.
    // The counter only labels a failure and does not set the frame. The tilt after the loop gives
    // 7, where object4 can be taken.
    for (int frame = 3; frame <= 6; ++frame) {
        play(player, "tilt 1");
        EXPECT_FALSE(answers(player, "bhit1")) << "on frame " << frame;
    }
    play(player, R"(tilt 1; tap object4; tap close2; wait 500; select 4; wait 500; tap pizza1
        tap object5; tap close4; wait 500; select 5; wait 500; tap socks1)");
    for (int frame = 3; frame <= 5; ++frame) {
        play(player, "tilt 1");
        EXPECT_FALSE(answers(player, "socks2")) << "on frame " << frame;
    }
}

TEST_F(Level4, ACartonsIconShowsHowFarItIsEaten) {
    // Three pieces eaten put the icon on frame 4, one more than the count. After reopening,
    // french4 must be next, so the carton has to resume there and not start again.
    play(player, R"(tap hit1; tap object1; select 1; wait 500; tap french1; tap french2; tap french3
        tap close1; expect frame obj1 4; wait 500; select 1; wait 500; tap french4)");
}

TEST_F(Level4, TheLocksStayShutUntilTheirCluesAreFound) {
    walk(player, "level4", "The key");
    // The right taps are entered without the clues, so puz and lockpuz must stay on 1. The icebox
    // and the hand first go to 2 when touched; the code must move them no further, and closing
    // their panels puts them back to 1.
    play(player, R"(tap hit6; wait 300; tap p1 2; tap p2 3; tap p4; wait 500; expect frame puz 1
        tap backbtn; tap hit8; wait 300; tap g1 3; tap g2 2; tap g3; wait 500
        expect frame lockpuz 1
        select 7; wait 500; tap ice; wait 300; tap s1; tap s2; tap s3; tap s4
        expect frame icebox 2; tap close7; expect frame icebox 1; wait 500
        select 21; wait 500; tap hand1; wait 300; tap k1; tap k2; tap k3; tap k4
        expect frame hand 2; tap close16; expect frame hand 1)");
}

TEST_F(Level4, TheBoltIsOnlyFoundFromNear) {
    walk(player, "level4", "The brush");
    play(player, R"(select 23; wait 500; select 25; tap hitobj6; wait 1800; tap object24
        tap close17; wait 500; tap hit9; select 24; tap hitobj7; tap backbtn
        expect frame seat 4; expect hidden seat.numc)");
    // Taken while seat.numc is still hidden: the seat already stands on frame 4 from afar, but
    // that must not count as a find. The next visit through hit9 is what shows seat.numc.
    EXPECT_THAT(player.scene()->clue().pusharr(), testing::SizeIs(3));
    play(player, "tap hit9; tap backbtn; expect shown seat.numc; expect frame seat.numc 4");
}

TEST_F(Level4, TheZipStartsOverWhenItsViewIsLeft) {
    walk(player, "level4", "The gaiter");
    play(player, R"(tap hit11; select 3; tap hitobj8; wait 1800; tap gearzoom1; tap zoomhit 8
        tap backbtn; expect view bg1; tap hit11; tap gearzoom1; expect frame gearzoom 1)");
}

TEST_F(Level4, ATargetTouchedWithNothingLeadsNearerLikeItsHotspot) {
    // The result depends on where the target is touched. In the first view hitobj1 leads to s1;
    // after the return from s3 the same name leads to s10. A second touch on hitobj5 stays in s17.
    play(player, R"(tap hitobj5; expect view s17; tap hitobj5; expect view s17; tap backbtn
        tap hitobj1; expect view s1; tap hitobj8; expect view s3; tap backbtn
        tap hitobj1; expect view s10)");
}

TEST_F(Level4, AViewEnteredWhileTheVentRunsHasItsBackButton) {
    play(player, R"(tap hit11; tap hitg1; tap object9; tap backbtn; select 9; tap hitobj1
        expect view s1; expect hidden backbtn; tap hitg2; tap backbtn; tap object10)");
}

TEST_F(Level4, TheGlassOnlyTakesTheHammerOnceTheDoorLockerIsOpen) {
    walk(player, "level4", "The door locker");
    EXPECT_FALSE(answers(player, "hitobj9"));
    // Plays the door locker's own steps and stops before the brush, so that locker is all that
    // changes between the two checks of hitobj9.
    walkOn(player, "level4", "The door locker", "The brush");
    EXPECT_TRUE(answers(player, "hitobj9"));
    EXPECT_FALSE(answers(player, "lipzoom"));
}

TEST_F(Level4, ViewsEnteredBetweenBlowsLeadBackAndTwoBlowsAreRemembered) {
    walk(player, "level4", "Out through");
    play(player, R"(select 28; tap hitobj9; tap hit10; tap hammerhit; tap backbtn
        tap hammerhit1; tap hammerhit2; tap hit1; tap backbtn; expect frame glass 13)");
}

TEST_F(Level4, TheGlassBrokenFromTheFirstViewEndsTheLevelTwoSecondsLaterInAnyView) {
    walk(player, "level4", "Out through");
    // The waits add up to 2300 after the last blow: 300 until the glass stands on 18, then 2000
    // more. Entering another view through hit10 in between must not cancel the end, and the
    // one-millisecond step pins its moment.
    play(player, R"(select 28; tap hitobj9; tap hammerhit; tap hammerhit1; tap hammerhit2
        tap hammerhit3; tap hammerhit4; tap hammerhit5
        wait 300; tap hit10; expect frame glass 18
        wait 1999; expect screen addlevel; wait 1; expect screen escapepage)");
}

}  // namespace
}  // namespace pelloran
