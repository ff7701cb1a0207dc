#include <cmath>
#include <numbers>

#include "support/play.h"

namespace pelloran {
namespace {

class TurnDial : public testing::Test {
protected:
    /// Drags the needle clockwise, or back if `degrees` is negative, in moves of `stride` degrees.
    void turn(int degrees, int stride = 10) {
        player.press(player.pointOn("bigneedle"));
        const Point pivot = player.clip("puzzclkrote").toStage().offset();
        for (int moved = 0; moved < std::abs(degrees); moved += stride) {
            bearing_ += degrees < 0 ? -stride : stride;
            const double radians = bearing_ * std::numbers::pi / 180;
            player.move(pivot + Point{std::sin(radians), -std::cos(radians)} * 120);
        }
        player.release();
    }
    std::string counter() { return player.clip("rot_txt").text(); }

    Player player{{.level = 7}};

private:
    int bearing_ = 0;
};

TEST_F(TurnDial, TurnsOnlyCountOnceTheGateIsOpenAndAreLostWithTheView) {
    walk(player, "level7", "The pace notes");
    turn(720);
    EXPECT_EQ(counter(), "0");
    walkOn(player, "level7", "The pace notes", "Four turns");
    turn(360);
    turn(360);
    EXPECT_EQ(counter(), "2");
    play(player, "tap backbtn; tap hit1; tap hitj6");
    turn(360);
    EXPECT_EQ(counter(), "1");
}

TEST_F(TurnDial, OnlyWholeTurnsInTheDirectionThatIsDueCount) {
    walk(player, "level7", "Four turns");
    turn(-360);
    EXPECT_EQ(counter(), "0");
    // A turn back leaves the first mark passed, and the forward turn goes on from there.
    turn(4 * 360);
    play(player, "expect text rot_txt 4; wait 300");
    turn(2 * 360);
    EXPECT_EQ(counter(), "");

    turn(-2 * 360);
    EXPECT_EQ(counter(), "2");
    // Two marks back, and then round the wrong way to the third: that turn is lost.
    turn(-120);
    turn(300);
    turn(-180);
    play(player, "expect text rot_txt 2; expect frame handle 1");
    turn(-360);
    play(player, "expect text rot_txt 3; expect frame handle 3; expect strip 5 7");
    EXPECT_FALSE(answers(player, "bigneedle"));
    play(player, "tap backbtn; tap hit1; tap hitj6; tap object11");
    EXPECT_FALSE(answers(player, "bigneedle"));
}

TEST_F(TurnDial, PastTwoMarksATurnBackIsSureAndOutlastsAFlickTheWrongWay) {
    walk(player, "level7", "Four turns");
    turn(4 * 360);
    play(player, "wait 300");
    turn(-2 * 360);
    // Three marks back, round the wrong way to the first of them, and in one flick to the fourth:
    // the turn goes on from there. Begun anew at the first mark, it would want the two in between.
    turn(-180);
    turn(120);
    turn(-180, 180);
    turn(-120);
    play(player, "expect text rot_txt 3; expect frame handle 3");
}

TEST_F(TurnDial, AFastFingerMissesNoMark) {
    walk(player, "level7", "Four turns");
    turn(4 * 360 + 47, 47);
    EXPECT_EQ(counter(), "4");
    turn(-3 * 360 - 141, 47);
    play(player, "expect frame handle 3");
}

}  // namespace
}  // namespace pelloran
