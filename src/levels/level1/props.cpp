// The props that need no item.

#include "levels/level1/level1.h"
#include "scene/prop.h"

namespace pelloran::level1 {
namespace {

/// A panel's content, which a press opens on a pick-up object.
Prop holder(Flag opened, const std::string& object) {
    return flap("", opened).pickUp(2, object);
}

Prop toolbox() {
    return flap("g1", ph2)
        .press(2, "g2", {set(ph3), show(4)})
        .pickUp(4, "object4")
        .restore(ph2, 2)
        .restore(ph3, 4);
}

// The back seat's armrest folds down in front of a locked hatch.
Prop armrest() {
    return flap("backseat", ph16)
        .on(1, {when(bonusvar, {hide("backseat")})})
        .run(2, 3)
        .on(3, {when(inView("pg2"), {unhide("hit3")})})
        .restore(ph16, 3);
}

}  // namespace

Bindings props() {
    return {
        {"object1", looseItem(), {"s1"}},
        {"object2", looseItem(), {"s20"}},
        {"toolbox", toolbox(), {"s5"}},
        {"armrest", armrest(), {"pg2"}},
        {"roofLocker", compartment(ph14, "object6"), {"s7"}},
        {"hatch", compartment(ph15, "object7"), {"s11"}},
        {"gloveBox", compartment(ph21, "object9"), {"s9"}},
        {"coolBox", compartment(ph27, "object10"), {"s15"}},
        {"doorLocker", compartment(ph33, "object11"), {"s18"}},
        {"panel1_mc.p1", holder(ph1, "object3")},
        {"panel2_mc.kn", holder(ph4, "object5")},
        {"panel3_mc.clue", flap("", ph5)},
        {"panel4_mc.box", holder(ph17, "object8")},
        {"panel5_mc.nife", holder(ph28, "object12")},
        {"panel6_mc.kit", Prop{}.pickUp(1, "object13")},
    };
}

}  // namespace pelloran::level1
