/*
 * Tests level 9, where locks depend on clues and results arrive after a delay. It tries locks too
 * early, leaves a room before its result is due, and compares the rooms with the state in which
 * they were left. A clip still on frame 1 stands for a lock that did not open, and waits cut to a
 * few milliseconds separate the moment before a result from the moment after.
 */
#include "support/play.h"

namespace pelloran {
namespace {

class Level9 : public testing::Test {
protected:
    Player player{{.level = 9}};
};

TEST_F(Level9, NoLockOpensBeforeItsClueHasBeenShown) {
    struct Case {
        std::string before;  // the step of the walkthrough that shows the clue
        std::string attempt;
        // The clip that would leave frame 1 if the lock opened.
        std::string holder;
    };
    // The vector is a temporary, but the loop keeps it alive to its end, so the bound names stay
    // valid references. In attempts split over two literals the first needs its own semicolon, as
    // joined literals contain no line break.
    for (const auto& [before, attempt, holder] : std::vector<Case>{
             {"The parking permit",
              "tap hit1; wait 1000; tap blue1.s1 5; tap blue1.s2 8; tap blue1.s3 2; tap blue1.s4 7",
              "numbox"},
             {"The squeegee",
              "tap pback_btn; tap hit2; wait 1000; tap blue2.s1 3; tap blue2.s2; tap blue2.s4 2",
              "keybox"},
             {"The postcard",
              "tap hit3; wait 1000; tap blue3.s1; tap blue3.s2 17; tap blue3.s3 4; tap blue3.s5 10",
              "lett"},
             {"The lunch box",
              "select 4; wait 500; tap close2; wait 500; tap hit3; wait 1000; tap blue4.s1 2;"
              "tap blue4.s3 3; tap blue4.s4",
              "g1"},
             {"The phone",
              "tap hit5; wait 1000; tap blue5.s1 5; tap blue5.s2 8; tap blue5.s3 7; tap blue5.s4 6",
              "numbox1"},
             {"The scissors",
              "tap pback_btn; tap hit4; wait 1000; tap blue6.s1 5; tap blue6.s2 7; tap blue6.s3 2;"
              "tap blue6.s4 8",
              "toy"},
         }) {
        // Every case starts from a new level and stops just before the step that shows its clue,
        // so clues from later steps cannot help.
        Player early({.level = 9});
        walk(early, "level9", before);
        play(early, attempt + "; wait 1000");
        EXPECT_EQ(early.clip(holder).frame(), 1) << holder;
    }
}

TEST_F(Level9, TilesSetRightTooEarlyAreSolvedByTheFirstTapAfterTheGameIsSwitchedOn) {
    walk(player, "level9", "The pocket game");
    play(player, "tap hit5; wait 1000");
    // The tiles are already right while the game is off, and nothing happens for 300 ms. Switching
    // item 9 on does not solve them either; the next tap triggers the check, and its result comes
    // exactly 300 ms later.
    play(player, R"(tap blue7.s2; tap blue7.s6; tap blue7.s4; tap blue7.s6
        tap blue7.s1; tap blue7.s4; tap blue7.s3; tap blue7.s5; wait 300; expect frame car 1
        select 9; wait 500; tap kkk; expect frame stobj9 2; tap close4; wait 500
        tap blue7.s1; wait 299; expect frame car 1; wait 1; expect frame car 2; expect strip 10)");
}

TEST_F(Level9, AResultTakesEffectAfterItsRoomHasBeenLeft) {
    walk(player, "level9", "The lunch box");
    play(player, R"(expect hidden hit7; expect hidden hit8
        select 4; wait 500; tap kkp; tap close2; wait 500
        tap hit3; wait 1000; tap blue4.s1 2; tap blue4.s3 3; tap vback_btn; wait 450)");
    // Made 450 ms after vback_btn, while the room is still being left. This touch completes the 2,
    // 3 and 1 taps on s1, s3 and s4, so the result falls due on the way out.
    player.touch(player.reach(player.clip("blue4.s4")).value());
    // Item 4 is still in the strip when bg1 appears and gone 50 ms later: the result does not wait
    // for a return. Going back then finds the lock open, and hit8, hidden at first, can be tapped.
    play(player, R"(wait 50; tap vback_btn; expect view bg1; expect strip 4; wait 50; expect strip
        tap pback_btn; expect frame blue4 2; expect frame g1 4; expect frame g2 4
        tap hit8; wait 2000; tap thing6)");
}

TEST_F(Level9, APackedItemStaysOnOfferUntilItIsTaken) {
    walk(player, "level9", "The scissors");
    // Item 7 is used up on item 6, whose icon keeps frame 2 while the panel is closed. Taking
    // thing8 adds 8 at once, but 6 leaves only when the panel closes.
    play(player, R"(select 6; wait 500; select 7; tap hitstobj4; tap close3; wait 500
        expect strip 6; expect frame stobj6 2
        select 6; wait 500; tap thing8; expect strip 6 8; tap close3; expect strip 8)");
}

TEST_F(Level9, BothRoomsAreFoundAsTheyWereLeft) {
    walk(player, "level9", "The hammer");
    // The first checks read the room the walkthrough stops in; after pback_btn the rest read the
    // other. Hidden things are those already taken, which must not be offered again.
    play(player, R"(expect frame numbox 2; expect frame glass 6; expect frame lett 2
        expect frame charger 5; expect frame numbox1 2; expect frame ac 3; expect hidden thing1
        tap pback_btn; expect frame keybox 2; expect frame box 7; expect frame toy 2
        expect frame car 2; expect hidden thing3; expect hidden stop_mc)");
}

}  // namespace
}  // namespace pelloran
