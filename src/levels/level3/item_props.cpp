// What lies in the close-up panels, and the icons that do more than show a frame.

#include "levels/level3/level3.h"
#include "scene/prop.h"

namespace pelloran::level3 {
namespace {

Prop chipsProp() {
    return flap("chips1", ph4).press(2, "chips2", {set(ph12), show(3)}).pickUp(3, "object5");
}

// With its snapped shaft taped up, it opens; a touch then brings its symbol nearer.
Prop umbrellaProp() {
    return Prop{}.target(1, "hitobj1").run(2, 6).press(6, "umberla1", {show(7)});
}

// The knife slits the seam, and the crank is under the stuffing.
Prop pillowProp() {
    return Prop{}
        .target(1, "hitobj4")
        .run(3, 5)
        .press(5, "neck1", {set(ph13), show(6)})
        .pickUp(6, "object20");
}

}  // namespace

Bindings itemProps() {
    return {
        {"panel2_mc.shoe", flap("shoehit", ph2).pickUp(2, "object4")},
        {"panel4_mc.chips", chipsProp()},
        {"panel3_mc.card", flap("rclue", ph3)},
        {"panel6_mc.umberla", umbrellaProp()},
        {"panel18_mc.bottle", flap("bottle1", openbott).pickUp(2, "object22")},
        {"panel8_mc.tie", flap("tie1", ph5).pickUp(2, "object11")},
        {"panel17_mc.pen", Prop{}.press(1, "pen1", {set(openpen), show(5)}).pickUp(5, "object23")},
        {"panel10_mc.wallet", flap("wallet1", ph6).pickUp(2, "object14")},
        {"panel11_mc.ticket", flap("noclue1", opennum)},
        {"panel13_mc.luggage", Prop{}.press(1, "luggage1", {show(2)}).pickUp(3, "object16")},
        {"panel14_mc.sheath", flap("knife1", ph10).pickUp(2, "object18")},
        {"panel15_mc.neck", pillowProp()},

        {"obj4", Prop{}.on(2, {reveal(leaf)})},
        {"obj7", Prop{}.on(6, {reveal(drop)})},
        {"obj12", Prop{}.on(2, {reveal(plane)})},
    };
}

}  // namespace pelloran::level3
