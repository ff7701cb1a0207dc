/*
 * Checks level 7's locks, buttons and fuel pours when they are tried early, left halfway or done
 * in another order. Several tests watch stop_mc, the clip shown while touches are blocked, and
 * step up to the exact millisecond at which an action ends. Progress made in one view must survive
 * a visit to another, except for a lock left before it has opened.
 */
#include "support/play.h"

namespace pelloran {
namespace {

class Level7 : public testing::Test {
protected:
    Player player{{.level = 7}};
};

TEST_F(Level7, NoDialLockOpensBeforeItsClue) {
    play(player, R"(tap hit1; tap hitj3; tap hita1; wait 300
        tap z1 5; tap z2 8; tap z3 3; tap z4; wait 1000; expect view s6; tap backbtn; tap backbtn
        tap hitj1; tap hita4; wait 300
        tap z1 6; tap z2 3; tap z3 8; tap z4 7; wait 1000; expect view s3; tap backbtn
        expect view bg1; tap hit4; tap hita7; wait 300
        tap z1 3; tap z2; tap z4 2; wait 1000; expect view s13)");
}

TEST_F(Level7, ALockThatIsLeftAtTheMomentOfSuccessMustBeSolvedAgain) {
    // Visiting the view behind hit2 first is what lets 5, 8, 3 and 1 taps work, as they did
    // nothing in the test above. Leaving at once cancels the opening, and the same taps must then
    // be made again.
    play(player, R"(tap hit2; tap backbtn; tap hit1; tap hitj3; tap hita1; wait 300
        tap z1 5; tap z2 8; tap z3 3; tap z4; tap backbtn; wait 300
        expect frame buttcups 1; tap hita1; wait 300
        tap z1 5; tap z2 8; tap z3 3; tap z4; wait 300; expect hidden hita1; tap button1)");
}

TEST_F(Level7, TheButtonsShareASlotAndFitOnlyOnceBothAreHeld) {
    walk(player, "level7", "The loose buttons");
    // Both buttons go under item 1, with butt_txt as their count. One alone is refused and place1
    // stays on 1. With both held, the first fitting leaves a count of 1 and the item in the strip;
    // the second empties the strip.
    play(player, R"(tap button2; expect text butt_txt 1; tap backbtn; expect hidden button2
        tap hitj2; tap hita2; select 1; tap hitobj1; expect frame place1 1; expect strip 1
        tap backbtn; tap backbtn; tap hitj3; tap button1; expect strip 1; tap backbtn
        tap hitj2; tap hita2; select 1; tap hitobj1; expect text butt_txt 1; expect strip 1
        tap backbtn; tap hita2; select 1; tap hitobj1; expect frame place1 3; expect strip)");
}

TEST_F(Level7, ThePanelsButtonsGoDownOnlyInTheirOrderAndTheDisplayRunsUnderTheBlocker) {
    walk(player, "level7", "Their pips");
    // The order is b1, b3, b2. In the first run only b1 is accepted, as b2 and b3 come too early,
    // and it stays down while the view is left; b3 and b2 then complete the panel.
    play(player, R"(tap b2; tap b3; tap b1; tap b2; expect frame b2 1; expect frame b3 1
        tap backbtn; tap hita2; tap b3; tap b2; wait 600; expect shown stop_mc
        wait 1000; expect hidden stop_mc; expect frame display1 22)");
}

TEST_F(Level7, TheCanIsRefusedAndKeptUntilTheCardIsRead) {
    walk(player, "level7", "The fuel card");
    play(player, "select 4; tap hitobj4; expect frame petroltang 2; expect strip 2 4");
}

TEST_F(Level7, APourIsResumedWhereItWasLeftAndFillsTheMeterOnceUnderTheBlocker) {
    walk(player, "level7", "Four pours");
    // Only can2 is tapped after the return, so the pour goes on from can1. The meter is on 6 until
    // the 1800 ms are over and on 7 afterwards, and waiting in another view must not raise it
    // further.
    play(player, R"(tap can1; tap backbtn; tap hitj4; tap can2; wait 1799
        expect frame meter 6; expect shown stop_mc; wait 1; expect frame petroltang 6
        tap backbtn; tap hitj2; tap hita6; wait 2000; expect view s11; expect frame meter 7)");
}

TEST_F(Level7, TheSwitchLeavesTheSceneBlockedUntilTheEnd) {
    walk(player, "level7", "Out through");
    // The door already stands on frame 3 while the scene is blocked; the end screen comes exactly
    // 2600 ms after butts1.
    play(player, R"(tap butts1; wait 2599; expect frame door 3; expect shown stop_mc
        expect hidden backbtn; wait 1; expect screen escapepage)");
}

}  // namespace
}  // namespace pelloran
