// What the checks that every level's test makes find in a level built to fail them.

#include "scene/prop.h"
#include "scene/view_scene.h"
#include "support/level_names.h"
#include "support/play.h"
#include "support/revisits.h"

namespace pelloran {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Each switch turns on at a press, and none is restored; the lamp then shows item 1, and the
/// bell's binding is misspelt.
Player smallLevel() {
    const LevelClass level{
        PELLORAN_SOURCE "/tests/fixtures/small_level", [](Clip& clip, Mainclass& shell) {
            const Prop turnsOn = Prop{}.press(1, "", {show(2)});
            const Prop lamp = Prop{turnsOn}.pickUp(2, "object1");
            Content content{
                .style = ViewScene::style(),
                .bindings = {{"lamp", lamp, {"s1"}},
                             {"fan", turnsOn, {"s1"}},
                             {"bel", turnsOn, {"s1", "s2"}}},
            };
            clip.attach<ViewScene>(clip, shell, std::move(content),
                                   std::vector<View>{{.label = "bg1", .routes = {{"hit1", "s1"}}}});
        }};
    return Player({.level = 3, .levels = {{"level3", level}}});
}

TEST(LevelChecks, NamesAreFoundBothWays) {
    Player player = smallLevel();
    EXPECT_THAT(undrawnNames(*player.scene()),
                ElementsAre("binding `bel` in view s1 names no clip of the drawing",
                            "binding `bel` lists view s2, which the drawing lacks"));
    EXPECT_THAT(unboundClips(*player.scene()),
                ElementsAre("clip `bell` in views s1 has frames of its own, and nothing binds it"));
}

TEST(LevelChecks, APropThatForgetsItsFrameIsFoundUnlessItIsResetOnPurpose) {
    Player player = smallLevel();
    const Revisits revisits(*player.scene(), {{"fan", {1}}});
    play(player, "tap hit1; tap lamp; tap fan; tap backbtn");
    EXPECT_THAT(revisits.faults(), IsEmpty());
    play(player, "tap hit1; expect frame lamp 1");
    EXPECT_THAT(revisits.faults(),
                ElementsAre("view s1: `lamp` was left on frame 2, and is on frame 1",
                            "view s1: `lamp.object1` was left shown, and is hidden"));
}

}  // namespace
}  // namespace pelloran
