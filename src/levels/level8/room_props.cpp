#include "levels/level8/level8.h"
#include "scene/camera_scene.h"
#include "scene/prop.h"

namespace pelloran::level8 {
namespace {

// Four pulls open it; after one it is found open on the next visit.
Prop zipPouch() {
    return Prop{}.click(1, "zip", {set(gap1), showNext()}).pickUp(5, "thing1").restore(gap1, 5);
}

// Its dials solved, the flap rolls up and the camera draws back.
Prop gemLocker() {
    return Prop{}
        .run(2, 3)
        .on(3, {after(300ms, {zoomOut(), show(4)})})
        .pickUp(4, "thing4")
        .restore(open1, 4);
}

Prop jewelCabinet() {
    return Prop{}.target(1, "hitobj1").run(2, 6, 80ms).pickUp(6, "thing3").restore(use1, 6);
}

// The car key lights the button that releases the driver's door.
Prop loungeDoor() {
    return Prop{}.target(1, "hitobj5").click(2, "clk", {set(gap10), goTo("bg1")}).restore(use5, 2);
}

// Its lock light turns green with the lounge's lock, and the door stays shut on frame 5 until
// the button there is pressed.
Prop driversDoor() {
    return Prop{}
        .run(2, 4, 700ms)
        .on(4, {block(), unhide("panel_stop_mc"), complete()})
        .restore(use5, 5)
        .restore(gap10, 2);
}

}  // namespace

Bindings roomProps() {
    return {
        {"thing12", looseItem()},
        {"thing14", looseItem()},
        {"pouch", zipPouch()},
        {"puz1", compartment(open2, "thing2").restore(taken(brassKey), 3)},
        {"puz2", gemLocker()},
        {"puz4", compartment(open78, "thing6").pickUp(2, "thing7")},
        {"puz8", compartment(open9, "thing13")},
        {"door1", driversDoor()},

        {"lock1", jewelCabinet()},
        {"puz3", compartment(open3, "thing5")},
        {"puz6", compartment(open6, "thing9").restore(taken(wallet), 3)},
        {"puz9", compartment(gap71 && gap8, "thing16")},
        {"buttn", Prop{}.restore(open5, 2)},
        {"minibar", compartment(open5, "thing8")},
        {"door", loungeDoor()},
    };
}

}  // namespace pelloran::level8
