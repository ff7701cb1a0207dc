/*
 * Draws strokes over the numbered dots of a phone's lock and checks which of them unlock it. The
 * fixture walks level 5 up to the phone, draw() presses, drags and releases, and unlocked() reads
 * the outcome from the phone's frame. Touched dots stay counted after a release, so a test that
 * tries several strokes has to reopen the panel between them.
 */
#include "stage/names.h"
#include "support/play.h"

namespace pelloran {
namespace {

using Stroke = std::vector<int>;

void draw(Player& player, const Stroke& stroke) {
    const auto centreOf = [&](int dot) {
        return player.clip(numbered("draw.s", dot)).boundsOnStage().centre();
    };
    player.press(centreOf(stroke.front()));
    for (const int dot : stroke) player.move(centreOf(dot), 4);
    player.release();
}

class UnlockPatternOnThePhone : public testing::Test {
protected:
    void reachIt() {
        walk(player, "level5", "The pieces");
        play(player, "select 3; wait 500; tap phone1; tap phone2");
    }
    void reopen() { play(player, "tap close15; wait 500; select 3; wait 500; tap phone2"); }
    bool unlocked() { return player.clip("panel15_mc.phone").frame() == 4; }

    Player player{{.level = 5, .settings = Settings{}}};
};

TEST_F(UnlockPatternOnThePhone, NoStrokeCountsBeforeTheSheetIsWarmed) {
    play(player, "tap hit6; tap object3; select 3; wait 500; tap phone1; tap phone2");
    draw(player, {1, 4, 5, 6});
    EXPECT_FALSE(unlocked());
}

TEST_F(UnlockPatternOnThePhone, WrongStrokesFailAndTheRightOneMayBeDrawnBackwards) {
    loadAdvert(player);
    reachIt();
    // Near misses of 1, 4, 5, 6: the first lacks 1, the second lacks 6, the third adds 3, and the
    // last holds all four but also 2 and a second 5.
    for (const Stroke& wrong : {Stroke{4, 5, 6}, {1, 4, 5}, {1, 4, 5, 6, 3}, {1, 2, 5, 4, 5, 6}}) {
        draw(player, wrong);
        ASSERT_FALSE(unlocked()) << testing::PrintToString(wrong);
        // Otherwise the next stroke would start with this one's dots: after 4, 5, 6 a lone 1 is
        // enough to unlock.
        reopen();
    }
    draw(player, {6, 5, 4, 1});
    EXPECT_TRUE(unlocked());
    EXPECT_FALSE(player.scene()->strip().holds(8));
    EXPECT_TRUE(answers(player, "phhit")) << "no advert covers it";
    play(player, "tap close15; tap options; expect shown interstitial");  // though one was loaded
}

TEST_F(UnlockPatternOnThePhone, DotsCountFromOneStrokeToTheNext) {
    reachIt();
    draw(player, {4, 5, 6});
    draw(player, {1});
    EXPECT_TRUE(unlocked());
}

TEST_F(UnlockPatternOnThePhone, TheEdgeErasesTheLineButTheStrokeGoesOn) {
    reachIt();
    // Bound before anything is drawn, so the checks below rely on it following the canvas as it
    // changes.
    const auto& lines = player.clip("draw.mcc").canvas().lines();
    play(player, "press s1; move s4 4");
    EXPECT_FALSE(lines.empty());
    player.move(player.clip("panel15_mc.phone.pen1").boundsOnStage().centre());
    play(player, "move s6 12");
    EXPECT_TRUE(lines.empty());
    player.release();
    EXPECT_TRUE(unlocked());
}

}  // namespace
}  // namespace pelloran
