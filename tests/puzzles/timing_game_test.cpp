/*
 * Tests level 7's toy track, where a tap starts or stops the car and a red light holds it at the
 * start of a range of frames. The car covers about 60 frames a second (300 ms take it from frame 1
 * to 19), and the waits and counts below rest on that. The twelve lamps form four groups of three
 * with one lit in each; 1, 4, 7 and 10 are the red ones. Leaving the view puts the car back at the
 * start.
 */
#include <set>

#include "stage/names.h"
#include "support/play.h"

namespace pelloran {
namespace {

class ToyTrack : public testing::Test {
protected:
    int carFrame() { return player.clip("car").frame(); }
    bool lit(int lamp) { return player.clip(numbered("a", lamp)).frame() == 2; }

    /// Starts the car, and returns the frame on which it next stands still; 0 if it finishes.
    int drive() {
        player.tap("car");
        // `before` starts at 0, below the car's first frame, so the first look can't pass for
        // standing still. 20 ms is longer than a frame's 16.7 ms, so a running car has moved by
        // the next look.
        for (int before = 0; player.scene()->view() == "s18"; player.wait(20ms)) {
            if (std::exchange(before, carFrame()) == carFrame()) return before;
        }
        return 0;
    }

    Player player{{.level = 7}};
};

TEST_F(ToyTrack, TheLightsRunButTheCarStandsUntilTheGateOpens) {
    play(player, "tap hit5; tap seet; tap seet1; wait 10; tap car");
    std::set<int> seen;
    // Forty steps of 300 ms make 12 seconds, in which each of the twelve lamps has to light at
    // least once.
    for (int step = 0; step < 40; ++step) {
        player.wait(300ms);
        for (int first = 1; first <= 10; first += 3)
            EXPECT_EQ(lit(first) + lit(first + 1) + lit(first + 2), 1);
        for (int lamp = 1; lamp <= 12; ++lamp) {
            if (lit(lamp)) seen.insert(lamp);
        }
    }
    EXPECT_EQ(seen.size(), 12U);
    EXPECT_EQ(carFrame(), 1);
}

TEST_F(ToyTrack, ASecondTapStopsTheCarAndLeavingStartsTheRunAgain) {
    walk(player, "level7", "One lap");
    play(player, R"(tap car; wait 300; tap car; wait 1000; expect frame car 19
        tap car; wait 100; expect frame car 25
        tap backbtn; wait 5000; expect frame backseet 2; tap seet1; wait 500; expect frame car 1)");
}

TEST_F(ToyTrack, EachRedLightHoldsTheCarInItsOwnWindowUntilItIsTappedAgain) {
    const struct {
        int first, last, lamp;
    } windows[]{{44, 52, 1}, {69, 74, 4}, {101, 108, 7}, {173, 176, 10}};
    walk(player, "level7", "One lap");

    for (const auto& [first, last, lamp] : windows) {
        // Brings the car to the mouth of the window, and waits there for red.
        play(player, "tap backbtn; tap seet1; wait 10; tap car");
        // A car held by an earlier red light is tapped on again. 17 ms move it one frame, at times
        // two, so for the window at 44 it ends on 42 or 43, still outside.
        for (int before = 0; carFrame() < first - 2; player.wait(17ms)) {
            if (std::exchange(before, carFrame()) == carFrame()) player.tap("car");
        }
        // Stops the car. Waiting for the lamp to go out and come on again catches the beginning of
        // a red, which leaves time for the checks that follow.
        player.tap("car");
        while (lit(lamp)) player.wait(10ms);
        while (!lit(lamp)) player.wait(10ms);

        EXPECT_EQ(drive(), first);
        EXPECT_EQ(drive(), first) << "it crept on against the light";
        EXPECT_EQ(player.clip("green_txt").text(), "");
        const int count = std::stoi(player.clip("red_txt").text());
        // 50 ms are three frames, and the number falls by one a frame.
        player.wait(50ms);
        EXPECT_EQ(std::stoi(player.clip("red_txt").text()), count - 3);

        while (lit(lamp)) player.wait(10ms);
        player.wait(50ms);
        EXPECT_EQ(carFrame(), first);
        // The light has changed but the car needs this tap to go on. 170 ms are ten frames, enough
        // for the longest window: from 44 the car reaches 54, past 52.
        play(player, "tap car; wait 170");
        EXPECT_GT(carFrame(), last);
    }
}

TEST_F(ToyTrack, ALapThatEndsBehindTheLeafletsPanelStillTakesTheLeafletForGood) {
    walk(player, "level7", "One lap");
    // Selecting 8 opens the panel in view s17 while the car is running, and the lap ends during
    // the 3,500 ms behind it. Once the panel is closed, 8 is no longer in the strip.
    play(player, R"(tap car; select 8; wait 3500; expect view s17
        tap close3; expect strip 5 7; expect hidden obj8; wait 500; tap object9)");
}

}  // namespace
}  // namespace pelloran
