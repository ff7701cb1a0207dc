/*
 * Plays a cut-down level 4 in which two containers react to tilting under different rules.
 * withSocksHeardOnce() builds the level with the second container's rule replaced, and the test
 * tilts each container in its own close-up to show that neither uses up the other's tilts.
 */
#include "levels/level4/level4.h"
#include "scene/prop.h"
#include "scene/view_scene.h"
#include "support/play.h"

namespace pelloran {
namespace {

using namespace level4;

/// Level 4's bag and socks, but the socks hear only one tilt after each showing of the first view.
PlayerOptions withSocksHeardOnce() {
    const auto setUp = [](Clip& clip, Mainclass& shell) {
        std::vector<ShakenContainer> containers = shaken();
        containers[1].shake = {.threshold = firmTilt, .onceAfter = "bg1", .delay = 100ms};
        const Content content{
            .style = ViewScene::risingStyle(),
            .closeUps = {{pizzaBox, "panel4_mc"}},
            .shaken = containers,
            .bindings = joined({itemProps(), {{"object2", looseItem(), {"s6"}}}}),
        };
        clip.attach<ViewScene>(clip, shell, content,
                               std::vector<View>{{"bg1", "", {{"hit3", "s6"}}}});
    };
    return {.level = 4, .levels = {{"level4", {"level4", setUp}}}};
}

TEST(Shake, OneContainerHeardOncePerShowingAndOneHeardAlwaysShakeSideBySide) {
    Player player(withSocksHeardOnce());
    // The bag's five tilts leave the socks' one hearing unspent. After backbtn shows bg1 again,
    // the tilt at once falls within the 100 ms delay and 0.3 is too weak, so neither uses up the
    // new hearing. The tilt of -1 does, as direction does not matter, and the last tilt changes
    // nothing.
    play(player, R"(wait 100; tap hit3; tap object2; select 2; wait 500; tap bhit; tilt 1; tilt 1
        expect frame bag 4; tilt 1; tilt 1; tilt 1; tap object4; tap close2; wait 500
        select 4; wait 500; tap pizza1; tap object5; tap close4; wait 500
        select 5; wait 500; tap socks1; tilt 1; expect frame socks 2; tap close3; wait 500
        tap backbtn; tilt 1; wait 100; select 5; wait 500; tilt 0.3; expect frame socks 2
        tilt -1; expect frame socks 3; tilt 1; expect frame socks 3)");
}

}  // namespace
}  // namespace pelloran
