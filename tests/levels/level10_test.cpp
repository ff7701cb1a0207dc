/*
 * Plays level 10 out of its usual order to test its locks, its cab and its escape. walk plays the
 * level's walkthrough up to the part whose heading is given and stops before it; walkOn goes on
 * from one heading to another, which lets a test leave a part out. Scripts given to play then make
 * the unusual moves and state what must be seen. Waits are in milliseconds of the game's time.
 */
#include "support/play.h"

namespace pelloran {
namespace {

// GoogleTest builds the fixture anew for each test, so no test sees what another did to the level.
class Level10 : public testing::Test {
protected:
    Player player{{.level = 10}};
};

TEST_F(Level10, NoLockOfTheCabOpensBeforeItsClueIsSeen) {
    // Codes are entered with their clues unseen, and each lock must stay on frame 1. Once the clue
    // of the last lock is seen, just its first reel is turned again, and the other three still
    // count as set. The bare "expect strip" at the end asks for an empty strip.
    play(player, R"(tap hit1; wait 1000; tap thing1; tap pback_btn; wait 500
        tap hit4; wait 1000; tap car5.s1 3; tap car5.s2 2; tap car5.s3; wait 100
        expect frame boxx1 1; tap pback_btn; wait 500
        tap hit6; wait 1000; tap car4.s1 7; tap car4.s2 4; tap car4.s3 6; tap car4.s4 8; wait 100
        expect frame lap 1; tap pback_btn; wait 500
        tap hit2; wait 1000; tap car1.s1 2; tap car1.s2 5; tap car1.s3 4; tap car1.s4 7; wait 100
        expect frame namej 1
        select 1; wait 500; tap kp; tap close1; wait 700; tap car1.s1 10; wait 100
        expect frame namej 2; expect strip)");
}

TEST_F(Level10, TheLetterLockerNeedsTheCardTakenAndItsReelsWrapAfterZ) {
    // From frame 1, 35 taps would lead to 36; less the 26 letters that is 10, as after 9 taps.
    play(player,
         R"(tap hit8; wait 1000; tap hit2; wait 1000; tap car2.s1 35; expect frame car2.s1 10
        tap car2.s2 4; tap car2.s3 18; tap car2.s4 18; tap car2.s5 24; wait 100
        expect frame screw 1)");
}

TEST_F(Level10, TheTilesNeedTheChartUnrolled) {
    walk(player, "level10", "The chart is unrolled");
    // This skips the part in which the chart is unrolled. The tiles are therefore laid in full and
    // still refused, until the chart is opened by hand and one more tap has them looked at again.
    walkOn(player, "level10", "The tiles", "The cupboard");
    play(player,
         R"(wait 300; expect frame swappuz 1; select 4; wait 500; tap poo; tap close3; wait 700
        tap car3.s1; wait 300; expect frame swappuz 2)");
}

TEST_F(Level10, TheTorchStaysUntilItsBatteryIsTaken) {
    walk(player, "level10", "The torch");
    play(player, R"(select 5; wait 500; tap kaf 3; tap close4; wait 700; expect strip 5
        select 5; wait 500; tap thing6; tap close4; wait 700; expect strip 6)");
}

TEST_F(Level10, TheCameraJumpsToTheWeatherStationOnceAndTheCabIsFoundAsItWasLeft) {
    walk(player, "level10", "The torch");
    // 299 + 1 puts the jump at exactly 300 ms after the tap.
    play(player, R"(select 5; wait 500; tap kaf 3; tap thing6; tap close4; wait 700
        tap hit5; wait 1000; tap hit3; wait 1000; select 6; tap hitobj2; wait 299
        expect frame blue 1; wait 1; expect frame blue 3)");
    EXPECT_EQ(player.clip("baseImage").scale(), 4);
    // Mapped back into the image, the visible area must lie within its bounds; otherwise the
    // enlarged picture would leave an empty edge.
    EXPECT_TRUE(playArea.contains(player.clip("baseImage").transform().inverse()(playArea)));
    play(player, "tap pback_btn; wait 500");
    walkOn(player, "level10", "The laptop's case", "The road map");
    play(player, R"(tap tback_btn; expect view ss1; expect frame receiver 1; tap hit5; wait 1000
        expect frame cap 3; expect frame blue 3; expect frame laptop 2; expect shown hit5)");
}

TEST_F(Level10, TheCabMonitorFollowsTheCabAndOffersNothing) {
    // A second player looks at the monitor in an untouched level, as the fixture's own is about to
    // be walked far ahead.
    Player early({.level = 10});
    play(early, R"(tap hit8; wait 1000
        expect frame blueTwin 1; expect frame capTwin 1; expect frame nobTwin 1)");
    walk(player, "level10", "The spanner frees");
    play(player, R"(tap hit7; wait 1000; select 7; tap hitobj3; wait 600; tap pback_btn; wait 500
        tap hit8; wait 1000; expect frame blueTwin 3; expect frame capTwin 3
        expect frame nobTwin 4; expect shown nobTwin.thing8)");
    // play throws when a tap gets no answer. The item is drawn on the monitor but can be taken
    // just in its own view, after which the monitor must lose it too.
    EXPECT_ANY_THROW(play(player, "tap nobTwin.thing8"));
    play(player, R"(tap hit5; wait 1000; tap hit7; wait 1000; tap thing8; tap pback_btn; wait 500
        tap hit8; wait 1000; expect hidden nobTwin.thing8)");
}

TEST_F(Level10, LeavingTheCargoBayAfterTheDoorHasOpenedNeitherLosesNorDelaysTheEscape) {
    walk(player, "level10", "The key opens");
    // The screen changes 1400 + 1000 + 500 = 2900 ms after the key is used, although the view is
    // changed twice meanwhile.
    play(player, R"(tap hit8; wait 1000; tap hit3; wait 1000; select 8; tap hitobj4; wait 1400
        tap hit5; wait 1000; expect view bg1; tap hit8; wait 499; expect screen addlevel
        wait 1; expect screen escapepage)");
}

}  // namespace
}  // namespace pelloran
