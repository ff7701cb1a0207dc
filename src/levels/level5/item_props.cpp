// What lies in the close-up panels, and the icons that do more than show a frame.

#include "levels/level5/level5.h"
#include "scene/prop.h"
#include "scene/scene.h"

namespace pelloran::level5 {
namespace {

Prop officeBagProp() {
    // Two things lie here, so no single pick-up can mark the bag as spent; pickUps() in level5.cpp
    // releases it once the scissors and the sheet are both taken.
    return Prop{}.target(1, "hitobj1").run(2, 4).pickUp(4, "object7").pickUp(4, "object8");
}

Prop giftBoxProp() {
    // cut() hides the scissors' icon as the ribbon's run starts, so frame 10 has to bring it back
    // for the belts.
    return Prop{}
        .target(1, "hitobj2")
        .run(2, 10)
        .on(10, {unhideIcon(scissors)})
        .pickUp(10, "object10");
}

Prop purseProp() {
    return Prop{}
        .press(1, "purse1", {show(3)})
        .pickUp(3, "object11")
        .pickUp(3, "object12")
        .pickUp(3, "object13");
}

// Whichever is popped last holds the medal.
Prop balloon(Flag popped, Flag last) {
    // The popped flag is set before the three are tested, so this balloon counts itself. With ph3
    // and ph4 set, popping the yellow one sets ph5, then m2, and 300 ms after frame 4 it goes to 6
    // instead of 5.
    return Prop{}
        .press(1, "hitballon", {set(popped), when(ph3 && ph4 && ph5, {set(last)}), show(2)})
        .run(2, 4)
        .on(4, {after(300ms, {when(!last, {show(5)}), when(last, {show(6)})})})
        .on(6, {reveal(shell)})
        .pickUp(6, "object14");
}

// Hands the unlocked phone over from its panel to a view of its own.
void ball(Scene& scene, Clip&) {
    scene.closeUps().dismiss(phone);
    scene.goTo("s10");
}

Prop phoneProp() {
    return flap("phone1", ph20).press(2, "phone2", {show(3)}).press(4, "phhit", {ball});
}

Prop cardProp() {
    return Prop{}.target(1, "hitobj6").press(2, "cards", {show(3)}).on(3, {set(openclue)});
}

}  // namespace

void jj(Scene& scene, Clip& self) {
    // Not the icon itself, which the strip moves from slot to slot.
    Clip& face = scene.strip().icon(card)["face"];
    // The flags are tested only at full size, so the icon comes to rest at scale 1, up to a second
    // after a piece is fitted. The callbacks hold scene, self and face by reference, so all three
    // must outlive the tweens.
    face.tween({.scale = 1}, 500ms, [&scene, &self, &face] {
        if ((use6 || use7 || use8).holds(scene)) return;
        face.tween({.scale = 0.6}, 500ms, [&scene, &self] { jj(scene, self); });
    });
}

Bindings itemProps() {
    // Icon clips are numbered by item. The last balloon's icon goes to frame 6, as its clip in the
    // panel does, and reveals the shell there too.
    const Prop showsShell = Prop{}.on(6, {reveal(shell)});
    return {
        {"panel1_mc.officebag", officeBagProp()},
        {"panel2_mc.giftbox", giftBoxProp()},
        {"panel3_mc.purse", purseProp()},
        {"panel4_mc.balloon", balloon(ph3, m3)},
        {"panel5_mc.balloon", balloon(ph4, m1)},
        {"panel6_mc.balloon", balloon(ph5, m2)},
        {"panel9_mc.lighter", tapOpen("lighter", 2, "object16")},
        {"panel10_mc.sheet", Prop{}.target(1, "hitobj3").run(2, 7).on(7, {set(openpattern)})},
        {"panel11_mc.guitar", tapOpen("guitar", 3, "object17")},
        {"panel12_mc.note", Prop{}.press(1, "clue1", {show(2)})},
        {"panel13_mc.fries", tapOpen("french", 7, "object18")},
        {"panel14_mc.suitcase", Prop{}.press(1, "suitcase1", {show(2)}).pickUp(3, "object26")},
        {"panel15_mc.phone", phoneProp()},
        {"panel16_mc.card", cardProp()},
        {"panel17_mc.cloth", tapOpen("cloth", 2, "object25")},

        {"obj4", Prop{}.on(4, {reveal(cone)})},
        {"obj11", showsShell},
        {"obj12", showsShell},
        {"obj13", showsShell},
        {"obj14", Prop{}.on(2, {reveal(shell)})},
        {"obj17", Prop{}.on(2, {reveal(fish)})},
    };
}

}  // namespace pelloran::level5
