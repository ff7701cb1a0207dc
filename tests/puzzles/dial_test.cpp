/*
 * Tests the dial locks of level 2 in play, and DialLock by itself in a cut-down level. A tap moves
 * a dial on by one frame; once the dials show the target, the lock stops answering and runs its
 * result after a delay. The Dials tests check the timing around that, and a cube whose faces are
 * solved one by one. The DialLock test uses a result that only records whether the advert is up,
 * which shows where each advert setting falls in the sequence.
 */
#include "puzzles/dial_lock.h"
#include "scene/view_scene.h"
#include "support/play.h"

namespace pelloran {
namespace {

class Dials : public testing::Test {
protected:
    Player player{{.level = 2, .settings = Settings{}}};
};

TEST_F(Dials, ALockAnswersAfterItsWiringDelayAndStopsAtItsSuccessWithOneAdvert) {
    loadAdvert(player);
    play(player,
         "tap hit4; tap object2; select 2; wait 500; tap phone1; tap close1; wait 500; tap "
         "backbtn; tap hit5; wait 299");
    EXPECT_FALSE(answers(player, "z1"));
    // Eleven taps take z1 once round its six frames and five further, from frame 1 to 6. With 3, 1
    // and 1 taps on the others the dials read 6, 4, 2, 2. The advert can be tapped at once, while
    // puz1 changes 500 ms after the solving touch.
    play(player,
         "wait 1; tap z1 11; expect frame z1 6; tap z2 3; tap z3; tap z4; tap interstitial");
    EXPECT_FALSE(answers(player, "z1"));
    play(player, "wait 499; expect frame puz1 1; wait 1; expect frame puz1 2");
}

TEST_F(Dials, LeavingDuringTheResultDelayDropsTheResult) {
    // The player leaves 1 ms before the result is due. A second later nothing has come of it, and
    // the dials begin at frame 1 again.
    play(player,
         R"(tap hit4; tap object2; select 2; wait 500; tap phone1; tap close1; wait 500; tap backbtn
        tap hit5; wait 300; tap z1 5; tap z2 3; tap z3; tap z4; wait 499; tap backbtn; wait 1000
        expect strip 2; tap hit5; expect frame puz1 1; expect frame z1 1)");
}

TEST_F(Dials, TheCubeForgetsAnUnfinishedFaceKeepsASolvedOneAndIsColouredByTheLast) {
    // Solves one face. From frame 1, n presses leave a tile on frame n + 1, so the sixth tile,
    // pressed 5 times, ends on frame 6.
    const auto solve = [&](char stem) {
        for (int tile = 1; const int presses : {1, 3, 1, 4, 2, 5, 2, 3}) {
            play(player, std::string("tap ") + stem + std::to_string(tile++) + ' ' +
                             std::to_string(presses));
        }
    };
    walk(player, "level2", "Every face");  // the glove box has had an advert loaded
    play(player, "select 7; wait 500; tap cube1; tap g2 3; tap nxt_arrow1");
    solve('m');
    play(player, "tap nxt_arrow1");
    solve('o');
    play(player, "tap nxt_arrow1; expect shown chit5; expect frame m6 6");
    EXPECT_FALSE(answers(player, "m6"));
    // g2 had been tapped three times when its unfinished face was turned away, and is back on
    // frame 1; m6, on a solved face, has kept frame 6.
    play(player, "tap nxt_arrow; expect frame g2 1; expect hidden chit1");
    for (const char stem : {'g', 'h', 'k'}) {
        solve(stem);
        play(player, "wait 600; tap nxt_arrow");
    }
    solve('l');
    play(player, R"(wait 500; tap interstitial; expect frame cube.v12 5
        tap close10; expect frame obj7 8; expect frame obj7.v1 5)");
}

/// Level 2's glove box with no gate, whose result notes whether the advert is up when it runs.
PlayerOptions withAdvertNoted(Result::Advert advert, std::optional<bool>& advertUp) {
    const auto setUp = [advert, &advertUp](Clip& clip, Mainclass& shell) {
        // Writes through a reference when the result runs, so the optional must outlive the
        // player. It stays empty if the result doesn't run, and then matches neither true nor
        // false in the test.
        const Action note = [&advertUp](Scene& scene, Clip&) {
            advertUp = scene.clip().stage().root().find("adverts.interstitial") != nullptr;
        };
        const DialLock lock{.dials = "z",
                            .target = {6, 4, 2, 2},
                            .wiring = 300ms,
                            .result = {500ms, {note}, advert}};
        const Content content{.style = ViewScene::style(), .bindings = {{"puz1", lock, {"s6"}}}};
        const std::vector<View> views{{.label = "bg1", .routes = {{"hit5", "s6"}}}};
        clip.attach<ViewScene>(clip, shell, content, views);
    };
    return {.level = 2, .settings = Settings{}, .levels = {{"level2", {"level2", setUp}}}};
}

TEST(DialLock, AsksForItsAdvertOnTheSolvingTouchOrJustBeforeOrJustAfterItsResult) {
    struct Case {
        Result::Advert advert;
        bool upAtSuccess;
        bool upForTheResult;
    };
    using enum Result::Advert;
    // The advert is looked for three times: right after the solving tap, inside the result 500 ms
    // later, and once that has run. With afterActions it is missing the first two times and up the
    // third.
    for (const Case& c : {Case{atSuccess, true, true}, Case{beforeActions, false, true},
                          Case{afterActions, false, false}, Case{none, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.advert));
        std::optional<bool> advertUp;
        Player player(withAdvertNoted(c.advert, advertUp));
        loadAdvert(player);
        play(player, "tap hit5; wait 300; tap z1 5; tap z2 3; tap z3; tap z4");
        EXPECT_EQ(player.clip("adverts").find("interstitial") != nullptr, c.upAtSuccess);
        play(player, "wait 500");
        EXPECT_EQ(advertUp, c.upForTheResult);
        EXPECT_EQ(player.clip("adverts").find("interstitial") != nullptr, c.advert != none);
    }
}

}  // namespace
}  // namespace pelloran
