/*
 * Works the lock on level 3's luggage, which opens on s1, s2, s3, s4 pressed in that order. A
 * pressed button shows frame 2, and the luggage goes from frame 2 to 3 when the lock opens. The
 * tests that walk to "The luggage" first find the gate open.
 */
#include "support/play.h"

namespace pelloran {
namespace {

class ButtonSequenceOnTheLuggage : public testing::Test {
protected:
    void openLock() { play(player, "select 15; wait 500; tap luggage1; wait 300"); }

    Player player{{.level = 3}};
};

TEST_F(ButtonSequenceOnTheLuggage, RefusesTheRightOrderUntilTheGateIsOpen) {
    play(player, "tap object15");
    openLock();
    // With the gate shut even the right first button falls back after 100 ms.
    play(player, R"(tap s1; wait 99; expect frame s1 2; wait 1; expect frame s1 1
        tap s2; tap s3; tap s4; expect frame luggage 2)");
}

TEST_F(ButtonSequenceOnTheLuggage, AWrongPressStartsOverAndTheLastRightOneOpensAtOnce) {
    walk(player, "level3", "The luggage");
    openLock();
    // The second s2 breaks the order and 100 ms later both buttons are out, so s3 and s4 finish
    // nothing. The full order then opens the lock with no wait and takes 14 out of the strip.
    play(player, R"(tap s1; tap s2; wait 500; expect frame s1 2
        tap s2; wait 100; expect frame s1 1; expect frame s2 1
        tap s3; tap s4; expect frame luggage 2; expect strip 15 19 14
        tap s1; tap s2; tap s3; tap s4; expect frame luggage 3; expect strip 15 19
        tap close13; expect frame obj15 3; wait 500; select 15; wait 500; tap object16)");
}

TEST_F(ButtonSequenceOnTheLuggage, ClosingThePanelForgetsWhatWasBegun) {
    walk(player, "level3", "The luggage");
    openLock();
    play(player, "tap s1; tap s2; tap s3; tap close13; wait 500");
    openLock();
    // Had the three presses outlived the closing, s4 would complete the order here.
    play(player, "expect frame s1 1; tap s4; expect frame luggage 2");
}

}  // namespace
}  // namespace pelloran
