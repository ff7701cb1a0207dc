/*
 * Tests the grid on level 5's phone, which is solved by c4, c2, c8 in that order once its gate is
 * open.
 */
#include "support/play.h"

namespace pelloran {
namespace {

class SequenceGridOnThePhone : public testing::Test {
protected:
    void reachItAfter(const std::string& until) {
        // Stopping short of "The stroke" and walking on from there leaves out the steps between,
        // so the gate is still shut at the grid.
        walk(player, "level5", until);
        walkOn(player, "level5", "The stroke", "The grid");
        play(player, "tap phhit; wait 800");
    }

    Player player{{.level = 5, .settings = Settings{}}};
};

TEST_F(SequenceGridOnThePhone, TheFirstCellGoesOutUntilTheCardIsOpen) {
    reachItAfter("The pieces");
    play(player, "tap c4; wait 99; expect frame c4 2; wait 1; expect frame c4 1");
}

TEST_F(SequenceGridOnThePhone, OnlyTheUnbrokenSequenceSolvesIt) {
    reachItAfter("The stroke");
    loadAdvert(player);
    // c2 first is the wrong order. Then c5 breaks a good start, c4 goes out 100 ms later and c8
    // finishes nothing. The unbroken c4, c2, c8 brings the advert at once and the result after 300
    // ms.
    play(player, R"(tap c2; wait 100; tap c4; wait 100; tap c8; wait 500; expect frame puzz 1
        tap c4; tap c2; wait 100; expect frame c4 2; tap c5; wait 100; expect frame c4 1
        tap c8; wait 500; expect frame puzz 1
        tap c4; tap c2; tap c8; expect shown interstitial
        wait 299; expect frame puzz 1; wait 1; expect frame puzz 2; expect frame obj3 4)");
}

}  // namespace
}  // namespace pelloran
