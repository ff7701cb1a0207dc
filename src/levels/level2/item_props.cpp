// What lies in the close-up panels, and the icons that do more than show a frame.

#include "levels/level2/level2.h"
#include "puzzles/dial_cube.h"
#include "scene/prop.h"

namespace pelloran::level2 {
namespace {

Prop inkPadProp() {
    return flap("ihit", ph2).target(2, "hitobj1").run(3, {300ms, 700ms}).pickUp(5, "object16");
}

// A copper coin buys the crayon, a silver one the map.
Prop dispenserProp() {
    return flap("lighter1", open9)
        .press(2, "lighter2", {set(open10), show(3)})
        .target(3, "hitobj5")
        .run(4, {500ms, 700ms})
        .pickUp(6, "object19")
        .run(7, 11, 700ms)
        .pickUp(11, "object23");
}

// The knife slits the seam on a folded note.
Prop teddyProp() {
    return Prop{}
        .target(1, "hitobj3")
        .on(2, {hideIcon(knife)})
        .run(2, {300ms, 500ms, 700ms})
        .on(4, {unhideIcon(knife)})
        .pickUp(5, "object12");
}

// Rubbing with the crayon brings out what is pressed into the sheet.
Prop paperProp() {
    return Prop{}
        .target(1, "hitobj6")
        .step(2, 300ms, 3)
        .step(3, 500ms, 5)
        .run(5, 7)
        .press(7, "round", {show(8)});
}

}  // namespace

Bindings itemProps() {
    return {
        {"panel4_mc.ink", inkPadProp()},
        {"panel1_mc.phone", flap("phone1", open3).press(2, "phone2", {show(3)})},
        {"panel6_mc.shirt", flap("shirt1", ph4).pickUp(2, "object5")},
        {"panel13_mc.paperBall", flap("cpaper1", crush).pickUp(2, "object22")},
        {"panel3_mc.knifeCase", flap("knife1", open5).pickUp(2, "object21")},
        {"panel11_mc.lighter", dispenserProp()},
        {"panel10_mc.cube", Prop{}.on(8, {set(cubeopen)}).pickUp(8, "object6")},
        {"panel7_mc.teddy", teddyProp()},
        {"panel8_mc.note", flap("clue1", open7)},
        {"panel5_mc.book", flap("book1", open2).target(2, "hitobj2").run(3, {500ms, 700ms})},
        {"panel12_mc.paper", paperProp()},

        {"obj7", Prop{}.on(8, {copyEdgesOf("panel10_mc.cube")})},
        {"obj12", Prop{}.on(2, {reveal(clover)})},
        {"obj17", Prop{}.on(5, {reveal(heart)})},
        {"obj20", Prop{}.on(7, {reveal(moon)})},
    };
}

}  // namespace pelloran::level2
