/*
 * Builds the props of level 5's views, from loose items to the door that ends the level. A use
 * rule in level5.cpp sets a flag and shows a start frame; the prop plays on from it, and its
 * restore() entries tie that flag to the frame already reached.
 */
#include "levels/level5/level5.h"
#include "scene/prop.h"
#include "scene/view_scene.h"

namespace pelloran::level5 {
namespace {

// The scissors cut the toy's two belts, and the kerchief wipes its belly.
Prop belt() {
    // Targets are offered one at a time, which fixes the order: 4 on frame 1, 11 on frame 3 after
    // the first cut, and 5 on frame 6 once the toy is pressed.
    return Prop{}
        .target(1, "hitobj4")
        .runWithBackHidden(2, 3)
        .on(3, {unhideIcon(scissors)})
        .target(3, "hitobj11")
        .runWithBackHidden(4, 5)
        .on(5, {unhideIcon(scissors)})
        .press(5, "toy", {set(opentoy), show(6)})
        .target(6, "hitobj5")
        .runWithBackHidden(8, 12)
        .on(12, {revealIn("s12", sun)})
        .restore(use4, 3)
        .restore(use11, 5)
        .restore(opentoy, 6)
        .restore(use5, 12);
}

Prop glass() {
    return Prop{}
        .targetOverHotspot(1, "hitobj9", {{"bg1", "s15"}})
        .press(2, "ticket", {set(openticket), show(3)})
        .restore(use9, 2)
        .restore(openticket, 3);
}

// A locker with a tin van in it. Once unlocked, the van stands open for one visit.
Prop locker() {
    // The frame is chosen before kl is set, so the first showing gets 2 and later ones 3. Setting
    // kl first would skip the open van.
    const Actions showUnlocked{hide("hitpuz1"), show("compart", {{!kl, 2}, {kl, 3}}), set(kl)};
    return Prop{}
        .press(1, "hitpuz", {show(2)})
        .press(2, "hitpuz1", {goTo("s14")})
        .on(2, {when(openb, showUnlocked)})
        .restore(openb || inView("s14"), 2);
}

Prop tinVan() {
    return Prop{}
        .pickUp(2, "object24")
        .on(3, {showFoundOrder("van.n")})
        .press(3, "hita11", {show(4)})
        .pickUp(4, "object24");
}

Prop handle() {
    // The key's rule shows frame 3 directly; pressing there sends the door to frame 2, which
    // completes the level.
    return Prop{}.target(1, "hitobj10").press(3, "handle2", {show("door", 2)}).restore(use10, 3);
}

}  // namespace

Bindings viewProps() {
    return {
        {"object4", looseItem(), {"bg1"}},
        {"object1", looseItem(), {"s1"}},
        {"object6", looseItem(), {"s3"}},
        {"object9", looseItem(), {"s4"}},
        {"object2", looseItem(), {"s5"}},
        {"object20", looseItem(), {"s5"}},
        {"object3", looseItem(), {"s6"}},
        {"object19", looseItem(), {"s7"}},
        {"object21", looseItem(), {"s8"}},
        {"object22", looseItem(), {"s9"}},
        {"object23", looseItem(), {"s16"}},
        {"hmat", Prop{}.press(1, "hita1", {show(2)}).pickUp(2, "object5"), {"s2"}},
        {"belt", belt(), {"s12"}},
        {"puz", locker(), {"s13"}},
        {"compart", tinVan(), {"s13"}},
        {"glass", glass(), {"bg1", "s15"}},
        {"door.handle", handle(), {"bg1"}},
        {"door", Prop{}.on(2, {block(), complete()})},
    };
}

}  // namespace pelloran::level5
