#include "levels/level2/level2.h"
#include "scene/prop.h"
#include "scene/view_scene.h"

namespace pelloran::level2 {
namespace {

Prop visor() {
    return Prop{}.press(1, "", {set(open1), show(2)}).pickUp(2, "object1").restore(open1, 2);
}

// The knife slits the tape, and the flaps open on the cube.
Prop box() {
    return Prop{}
        .target(1, "hitobj4")
        .on(2, {hideIcon(knife), hideBack()})
        .run(2, {300ms, 500ms, 700ms})
        .on(3, {unhideIcon(knife)})
        .on(4, {unhideBack()})
        .pickUp(4, "object7")
        .restore(use4, 4);
}

// The knife unpicks the patch, under which lies the battery.
Prop seat() {
    return Prop{}
        .target(1, "hitobj7")
        .on(2, {hideIcon(knife)})
        .runWithBackHidden(2, 8)
        .on(7, {unhideIcon(knife)})
        .pickUp(8, "object10")
        .restore(use7, 8);
}

// The screwdriver takes the cover off; with the battery in, the display lights up.
Prop meter() {
    return Prop{}
        .target(1, "hitobj9")
        .runWithBackHidden(2, 6)
        .target(6, "hitobj10")
        .runWithBackHidden(7, 12)
        .on(12, {reveal(star)})
        .restore(use12, 6)
        .restore(use13, 12);
}

// The crank goes on its spindle, and two turns wind the window down.
Prop sideWindow() {
    return Prop{}
        .target(1, "hitobj11")
        .press(2, "gung", {show(3)})
        .run(3, 5)
        .press(5, "gung1", {show(6)})
        .run(6, 7)
        .on(7, {complete()});
}

}  // namespace

Bindings viewProps() {
    return {
        {"object8", looseItem(), {"s1"}},
        {"object14", looseItem(), {"s3"}},
        {"object17", looseItem(), {"s4"}},
        {"object2", looseItem(), {"s5"}},
        {"object20", looseItem(), {"s9"}},
        {"door", Prop{}.pickUp(1, "object4"), {"s11"}},
        {"hashtray", Prop{}.pickUp(1, "object11"), {"s8"}},
        {"puz1", compartment(open4, "object3"), {"s6"}},
        {"symbol1", compartment(opena, "object13"), {"s12"}},
        {"arc", compartment(openp, "object9"), {"s14", "bg1"}},
        {"visor", visor(), {"s2"}},
        {"box", box(), {"s4", "bg1"}},
        {"seat", seat(), {"s9"}},
        {"meter", meter(), {"s17"}},
        {"window", sideWindow(), {"s11"}},
    };
}

}  // namespace pelloran::level2
