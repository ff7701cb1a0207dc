#include "levels/level3/level3.h"
#include "scene/prop.h"
#include "scene/view_scene.h"

namespace pelloran::level3 {
namespace {

void disarm(Scene&, Clip& self) {
    self.disarm();
}

// It can be taken from when it is lit until its code has served.
Prop tabletProp() {
    return Prop{}.pickUp(2, "").on(2, {when(openz, {disarm})}).restore(openpuz, 2);
}

// Two pulls on the zip. From near, the second is always still to do.
Prop headrest() {
    return flap("rest", open1)
        .press(2, "rest1", {set(open2), show(3)})
        .pickUp(3, "object10")
        .restore(open1, 2)
        .restore(open2 && !inView("s11"), 3);
}

// The sponge wipes the mud off a badge.
Prop seat() {
    return Prop{}
        .target(1, "hitobj2")
        .runWithBackHidden(2, 4)
        .on(4, {reveal(crown)})
        .restore(use2, 4);
}

// The pin bursts it.
Prop ball() {
    return Prop{}
        .target(1, "hitobj3")
        .run(2, 5)
        .on(5, {reveal(plane)})
        .pickUp(5, "object12")
        .restore(use3, 5);
}

// A flap hides a safe: locked on frame 2, unlocked but shut on 4, open on 3 and 5.
Prop secondSeat() {
    return Prop{}
        .press(1, "compartment", {when(!openb, {show(2)}), when(openb, {show(4)})})
        .press(2, "hita1", {goTo("s15")})
        .pickUp(3, "object13")
        .on(4, {showFoundOrder("n")})
        .press(4, "hita11", {show(5)})
        .pickUp(5, "object13")
        .restore(inView("s15"), 2);
}

// Three turns of the crank wind the window down. After the first there is no going back.
Prop crankHole() {
    return Prop{}
        .target(1, "hitobj5")
        .press(2, "handle", {show(3), show("window", 2), hideBack()})
        .press(3, "handle1", {show(4), show("window", 3)})
        .press(4, "handle2", {show(5), show("window", 4)})
        .restore(use5, 2);
}

}  // namespace

Bindings viewProps() {
    return {
        {"object15", looseItem(), {"bg1"}},
        {"object1", looseItem(), {"s1"}},
        {"object3", looseItem(), {"s2"}},
        {"object7", looseItem(), {"s5"}},
        {"object19", looseItem(), {"s17"}},
        {"object8", tabletProp(), {"s6", "s14"}},
        {"aidbox", compartment(openp, "object6"), {"s3"}},
        {"officebag", Prop{}.pickUp(3, "object9").restore(openz, 3), {"s8", "bg1"}},
        {"seat", seat(), {"s10"}},
        {"head", headrest(), {"s11"}},
        {"ball", ball(), {"s12"}},
        {"sec_seat", secondSeat(), {"s14"}},
        {"hole", crankHole()},
        {"window", Prop{}.on(4, {complete()})},
    };
}

}  // namespace pelloran::level3
