#include "levels/level7/level7.h"
#include "scene/prop.h"
#include "scene/view_scene.h"

namespace pelloran::level7 {
namespace {

// The key turns under the blocker, and the view then draws back to show what it has opened.
Prop keyTurn(const std::string& target, int lastFrame, const std::string& view) {
    return Prop{}
        .target(1, target)
        .run(2, lastFrame)
        .on(lastFrame, {after(300ms, {unblock(), goTo(view)})});
}

// With the lever in, two changes of gear open the hatch.
Prop gearBox() {
    return Prop{}
        .target(1, "hitobj3")
        .press(2, "gear1", {set(ph8), show(3)})
        .press(3, "gear2", {set(ph9), show(5)})
        .pickUp(5, "object7")
        .restore(use3, 2)
        .restore(ph8, 3)
        .restore(ph9, 5);
}

// The toy track lies under the cushion.
Prop seat() {
    return flap("seet", ph23)
        .press(2, "seet1", {goTo("s18")})
        .pickUp(3, "object9")
        .pickUp(3, "object10")
        .restore(ph23, 2)
        .restore(opencar, 3);
}

// The blocker stays up from the press of the switch to the end of the level.
Prop switchboard() {
    return Prop{}
        .target(1, "hitobj8")
        .press(2, "butts1", {set(ph25), show(3)})
        .on(3, {block(), after(300ms, {goTo("s23")})})
        .restore(use8, 2);
}

Prop door() {
    return Prop{}.run(2, 3).on(3, {hideBack(), complete()}).restore(ph25, 2);
}

}  // namespace

Bindings viewProps() {
    return {
        {"keybox", compartment(opensignal, "object2").pickUp(2, "object3"), {"s4"}},
        {"keyhole", compartment(use2, "object4"), {"s8"}},
        {"keyhole.keyTurn", keyTurn("hitobj2", 5, "s8"), {"s7"}},
        {"fullbox", compartment(openbox, "object6"), {"s14"}},
        {"gearing", gearBox(), {"s15"}},
        {"backseet", seat(), {"s17"}},
        {"lock", Prop{}.restore(use5, 2)},
        {"lock.locks", keyTurn("hitobj5", 4, "s21"), {"s20"}},
        {"handle", Prop{}.pickUp(3, "object11").restore(openhandle, 3), {"s21"}},
        {"switchboard", switchboard(), {"s22"}},
        {"door", door()},
    };
}

}  // namespace pelloran::level7
