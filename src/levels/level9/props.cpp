/*
 * Ties the level's clips to what happens as each reaches a given frame, and to the flags that
 * restore them later. A lock in locks() sets a flag and shows frame 2 of its holder, and the
 * entries here take over from that frame. Some panels work the other way round: their frames set
 * the flags that gate the locks.
 */
#include "levels/level9/level9.h"
#include "scene/camera_scene.h"
#include "scene/prop.h"

namespace pelloran::level9 {
namespace {

Prop climatePanel() {
    return Prop{}
        .target(1, "hitstobj5")
        .click(2, "pp", {set(gap5), show(3)})
        .restore(use5, 2)
        .restore(gap5, 3);
}

// The camera draws back as it opens, since it lies outside the view of its lock.
Prop seatLocker(const std::string& object) {
    // The block set on frame 2 is lifted only on frame 4, so the run to 3 and the 300 ms wait must
    // lead there.
    return Prop{}
        .on(2, {block()})
        .run(2, 3)
        .on(3, {after(300ms, {zoomOut(), show(4)})})
        .on(4, {unblock()})
        .pickUp(4, object)
        .restore(open4, 4);
}

// Reaching frame 17 completes the level. No flag restores this clip.
Prop sideWindow() {
    return Prop{}
        .target(1, "hitstobj7")
        .on(2, {block()})
        .run(2, 17)
        .on(17, {unhide("panel_stop_mc"), hide("pback_btn"), complete()});
}

}  // namespace

Bindings props() {
    return {
        {"numbox", compartment(open1, "thing1")},
        {"glass", worked("hitstobj1", 6).restore(use1, 6)},
        {"lett", compartment(open3, "thing4")},
        {"charger", worked("hitstobj3", 5).restore(use3, 5)},
        {"numbox1", compartment(open5, "thing7")},
        {"ac", climatePanel()},
        {"window1", sideWindow()},

        {"keybox", compartment(open2, "thing2")},
        {"box", worked("hitstobj2", 7).pickUp(7, "thing3").restore(use2, 7)},
        {"blue4", Prop{}.restore(open4, 2)},
        {"g1", seatLocker("thing5")},
        {"g2", seatLocker("thing6")},
        {"toy", compartment(open6, "thing9").pickUp(2, "thing10")},
        {"car", compartment(open7, "thing11")},

        {"panel2.lunchBox", detail("kkp", lunchBox).on(2, {set(gap2)})},
        {"panel3.obj6", Prop{}.target(1, "hitstobj4").pickUp(2, "thing8")},
        {"panel4.pocketGame", detail("kkk", pocketGame).on(2, {set(gap7)})},
        {"panel5.obj11", worked("hitstobj6", 3).pickUp(3, "thing12")},
    };
}

}  // namespace pelloran::level9
