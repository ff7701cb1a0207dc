// What the checks that every level's test makes find in a level built to fail them.

#include "scene/camera_scene.h"
#include "scene/prop.h"
#include "scene/view_scene.h"
#include "support/level_names.h"
#include "support/play.h"
#include "support/revisits.h"

namespace pelloran {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The small level, given its behaviour by `setUp`.
Player smallLevel(const std::function<void(Clip&, Mainclass&)>& setUp) {
    // Replaces the folder and behaviour of level 3, so starting that level loads the small
    // drawing. PELLORAN_SOURCE has to be a string literal, because the path is joined to it at
    // compile time.
    return Player({.level = 3,
                   .levels = {{"level3", {PELLORAN_SOURCE "/tests/fixtures/small_level", setUp}}}});
}

/// Each switch turns on at a press, and none is restored; the lamp then shows item 1, and the
/// bell's binding is misspelt.
Player smallLevel() {
    return smallLevel([](Clip& clip, Mainclass& shell) {
        const Prop turnsOn = Prop{}.press(1, "", {show(2)});
        // A copy, so adding the pick-up to the lamp leaves turnsOn as it is for the fan and the
        // bell. The item is offered on frame 2, which the press reaches.
        const Prop lamp = Prop{turnsOn}.pickUp(2, "object1");
        Content content{
            .style = ViewScene::style(),
            .bindings = {{"lamp", lamp, {"s1"}},
                         {"fan", turnsOn, {"s1"}},
                         {"bel", turnsOn, {"s1", "s2"}}},
        };
        clip.attach<ViewScene>(clip, shell, std::move(content),
                               std::vector<View>{{.label = "bg1", .routes = {{"hit1", "s1"}}}});
    });
}

TEST(LevelChecks, NamesAreFoundBothWays) {
    Player player = smallLevel();
    // One misspelling shows up from both sides: `bel` finds no clip, and the real `bell` is left
    // without a binding. The second line is a separate fault, the view s2 that the same binding
    // lists.
    EXPECT_THAT(undrawnNames(*player.scene()),
                ElementsAre("binding `bel` in view s1 names no clip of the drawing",
                            "binding `bel` lists view s2, which the drawing lacks"));
    EXPECT_THAT(unboundClips(*player.scene()),
                ElementsAre("clip `bell` in views s1 has frames of its own, and nothing binds it"));
}

/// Each kind of entry misnames something, or has a step that does; the player never goes where one
/// runs. A clip that only a route reaches is reached all the same.
TEST(LevelChecks, TheNamesThatViewsAndStepsUseAreFoundWhereTheyStand) {
    Player player = smallLevel([](Clip& clip, Mainclass& shell) {
        // A pressed clip is looked for only below the prop itself, while a clip named by a step
        // may also lie elsewhere in the scene; the messages differ accordingly. The step inside
        // after is examined without waiting for its second to pass.
        const Prop lamp = Prop{}
                              .press(1, "swich", {show(2)})
                              .on(2, {after(1s, {hide("objet1")})})
                              .restore(inView("s9"), 2);
        // Almost every name here is wrong in its own way, so that each message can be traced to
        // one entry. The exceptions are the lamp and hit1, which exist; looseTarget on hit1 arms
        // target 1, so only target 4 is reported as unarmed.
        Content content{
            .style = ViewScene::style(),
            .closeUps = {{.item = 1,
                          .panel = "prev_inv",
                          .icon = {{iconShows(3, 1), 2}},
                          .spent = inView("s6"),
                          .onOpen = {goTo("s5")},
                          .onClose = {showIcon(2, 2)},
                          .offered = inView("s4")}},
            .uses = {{1, 1, {hide("lamp.objet1")}, inView("s8")}, {1, 4, {}}},
            .pickUps = {{1, {hide("objct1")}}, {7, {}}},
            .bindings = {{"lamp", lamp}, {"hit1", looseTarget()}},
        };
        // never() keeps the step from running, yet its s3 must still be reported: conditions and
        // steps are read, not carried out. `bell` is a real clip whose route leads to a missing
        // view, so the route is at fault and not the clip.
        const View entered{.label = "s1",
                           .parent = "s3",
                           .routes = {{"hti1", "s1", inView("s7")}, {"bell", "s2"}},
                           .onEnter = {when(never(), {goTo("s3")})}};
        // s4 has an entry here but no frame in the drawing, so it is reported itself, and
        // inView("s4") is reported as well. The drawing decides what exists, not this list.
        clip.attach<ViewScene>(clip, shell, std::move(content),
                               std::vector<View>{{.label = "bg1"}, entered, {.label = "s4"}});
    });
    // ElementsAre also fixes the order: first the views, routes and items, then what bindings,
    // uses, pick-ups, close-ups and view entries refer to. A check that reports in another order
    // fails here even if it finds the same faults.
    EXPECT_THAT(
        undrawnNames(*player.scene()),
        ElementsAre("the back button of view s1 leads to s3, which the drawing lacks",
                    "route `hti1` of view s1 names no clip there",
                    "route `bell` of view s1 leads to s2, which the drawing lacks",
                    "view s4 is no frame of the drawing", "item 7 has no icon `inventory.obj7`",
                    "binding `lamp`, frame 1: no clip `swich` below it",
                    "binding `lamp`, frame 2: no clip `objet1` below it or the scene",
                    "binding `lamp`, restore: view s9, which the drawing lacks",
                    "the use of item 1 on target 1: no clip `lamp.objet1` below it or the scene",
                    "the use of item 1 on target 1, spent: view s8, which the drawing lacks",
                    "the use of item 1 on target 4: no binding arms that target",
                    "the pick-up of item 1: no clip `objct1` below it or the scene",
                    "the close-up of item 1, onOpen: view s5, which the drawing lacks",
                    "the close-up of item 1, onClose: item 2 has no icon `inventory.obj2`",
                    "the close-up of item 1, icon: item 3 has no icon `inventory.obj3`",
                    "the close-up of item 1, spent: view s6, which the drawing lacks",
                    "the close-up of item 1, offered: view s4, which the drawing lacks",
                    "view s1, onEnter: view s3, which the drawing lacks",
                    "route `hti1` of view s1: view s7, which the drawing lacks"));
    // The lamp has a binding and the bell a route, which is enough to count as reached. Only the
    // fan has neither.
    EXPECT_THAT(unboundClips(*player.scene()),
                ElementsAre("clip `fan` in views s1 has frames of its own, and nothing binds it"));
}

/// The same of the rooms of a camera scene, whose first room is all that is entered. Its zoom,
/// zoom-out button and exit each reach a clip with frames.
TEST(LevelChecks, TheNamesThatRoomsAndTheirStepsUseAreFoundWhereTheyStand) {
    Player player = smallLevel([](Clip& clip, Mainclass& shell) {
        // Mixes sound and broken names: `bell`, `lamp` and `fan` exist and serve as hotspot,
        // zoom-out button and exit, while `fn`, `lmp` and the views s5 to s8 do not. The exit is
        // thus reported for its destination alone.
        const Room reaching{.label = "s1",
                            .zooms = {{.hotspot = "fn",
                                       .factor = 2,
                                       .onPress = {goTo("s5")},
                                       .onArrival = {hide("lmp")},
                                       .offered = inView("s6")},
                                      {.hotspot = "bell", .factor = 2}},
                            .zoomOutButton = "lamp",
                            .exit = {"fan", "s7"},
                            .onEnter = {goTo("s8")}};
        // A second room for s1, to get the faults of a missing button and exit clip. Its exit
        // names no destination, so nothing is said about where it leads. bg1, which names neither,
        // gives no message.
        const Room misnamed{.label = "s1", .zoomOutButton = "zoomout", .exit = {"exitbtn"}};
        clip.attach<CameraScene>(
            clip, shell, Content{.style = ViewScene::style()},
            std::vector<Room>{{.label = "bg1"}, reaching, misnamed, {.label = "s9"}});
    });
    EXPECT_THAT(undrawnNames(*player.scene()),
                ElementsAre("zoom `fn` of view s1 names no clip there",
                            "the exit of view s1 leads to s7, which the drawing lacks",
                            "zoom-out button `zoomout` of view s1 names no clip there",
                            "exit `exitbtn` of view s1 names no clip there",
                            "view s9 is no frame of the drawing",
                            "view s1, onEnter: view s8, which the drawing lacks",
                            "zoom `fn` of view s1, onPress: view s5, which the drawing lacks",
                            "zoom `fn` of view s1, onArrival: no clip `lmp` below it or the scene",
                            "zoom `fn` of view s1, offered: view s6, which the drawing lacks"));
    // Empty because the three clips with frames are each reached by the room above, with no
    // bindings in the content at all.
    EXPECT_THAT(unboundClips(*player.scene()), IsEmpty());
}

TEST(LevelChecks, APropThatForgetsItsFrameIsFoundUnlessItIsResetOnPurpose) {
    Player player = smallLevel();
    // Both watchers are made before the first step so that they follow the same visits. The list
    // names props that may return to the given frame: the first excuses only the fan, the second
    // the lamp too.
    const Revisits revisits(*player.scene(), {{"fan", {1}}});
    // Put back on purpose, the lamp takes its object with it.
    const Revisits lampReset(*player.scene(), {{"fan", {1}}, {"lamp", {1}}});
    play(player, "tap hit1; tap lamp; tap fan; tap backbtn");
    // Leaving a view is not yet a fault; the comparison comes when it is entered again.
    EXPECT_THAT(revisits.faults(), IsEmpty());
    // Each fault is told once, however often the view is seen again.
    play(player, "tap hit1; expect frame lamp 1; tap backbtn; tap hit1");
    // The fan is back on 1 as well but is excused. The lamp went from 2 to 1 and lost its object,
    // which makes two faults, and the second return adds no copies.
    EXPECT_THAT(revisits.faults(),
                ElementsAre("view s1: `lamp` was left on frame 2, and is on frame 1",
                            "view s1: `lamp.object1` was left shown, and is hidden"));
    EXPECT_THAT(lampReset.faults(), IsEmpty());
}

}  // namespace
}  // namespace pelloran
