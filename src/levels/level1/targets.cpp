// The props on which items are used. Each tests the selection itself.

#include "levels/level1/level1.h"
#include "puzzles/wiping.h"
#include "scene/prop.h"
#include "scene/view_scene.h"

namespace pelloran::level1 {
namespace {

/// Uses up the item if it is the selected one. Any other stays selected.
Action use(Item item, const Actions& effect) {
    return {[=](Scene& scene, Clip& self) {
                if (scene.selected() != item) return;
                scene.release(item);
                perform(effect, scene, self);
            },
            namesOf(effect)};
}

// The paper burns, the brush sweeps its ash off an engraving, and the spectacles make that legible.
Prop ashtray() {
    return Prop{}
        .press(1, "ash1", {use(matches, {set(ph9), show(2)})})
        .run(2, 4)
        .press(4, "ash2", {use(brush, {set(ph11), show(5)})})
        .run(5, 7)
        .press(7, "clue8", {use(spectacles, {set(ph18), show(8)})})
        .press(8, "specs", {goTo("s3")})
        .restore(ph9, 4)
        .restore(ph11, 7)
        .restore(ph18, 8);
}

// Unscrewed, the mirror slides off a disc. The screwdriver only serves once the note is out of it.
Prop vanityMirror() {
    return Prop{}
        .press(1, "mir1", {when(taken(note), {use(screwdriver, {hideBack(), set(ph7), show(2)})})})
        .press(2, "mir2", {set(ph8), unhideBack(), show(3)})
        .run(3, 5)
        .press(5, "clueround", {goTo("s21")})
        .restore(ph7, 2)
        .restore(ph8, 5);
}

// Sprayed and wiped, the rear-view mirror shows a number.
Prop dustyMirror() {
    return Prop{}
        .press(1, "dust", {use(sprayBottle, {hideBack(), set(ph22), show(2)})})
        .press(2, "spray", {set(ph23), show(3)})
        .on(3, {after(300ms, {show(4), unhideBack()})})
        .press(4, "dust2", {use(cloth, {hideBack(), set(ph24), show(5)})})
        .on(6, {after(300ms, {unhideBack(), show(7)})})
        .press(7, "mirrornum1", {goTo("s13")})
        .restore(ph22, 2)
        .restore(ph23, 4)
        .restore(ph24, 5)
        .restore(ph25, 7);
}

// The knife cuts two strings. The candles are not seen from afar before they have been from near.
Prop cakeBox() {
    return Prop{}
        .press(1, "openbox", {use(knife, {set(ph29), show(2)})})
        .press(2, "knife1", {set(ph31), show(3)})
        .press(3, "knife2", {set(ph32), show(4)})
        .run(4, 5)
        .on(5, {when(inView("s16"), {set(ph30)}), when(!ph30, {hide("candles")})})
        .restore(ph29, 2)
        .restore(ph31, 3)
        .restore(ph32, 5);
}

Prop sideWindow() {
    return Prop{}
        .press(1, "glass1", {use(hammer, {hideBack(), set(ph34), show(2)})})
        .press(2, "hammerblue", {unhideBack(), set(ph35), show(3)})
        .run(3, 4)
        .on(4, {when(inView("s19"), {goTo("end_page")})})
        .restore(ph34, 2)
        .restore(ph35, 4);
}

}  // namespace

Bindings targets() {
    // The dirt fades in steps, and the cloth is held where it was grasped.
    const Wiping wipe{
        .cloth = "cloth1",
        .dirt = "dust",
        .stages = {{.count = 160, .alpha = 0.8},
                   {.count = 260, .alpha = 0.6},
                   {.count = 350, .alpha = 0.4}},
        .lastCount = 420,
        .heldWhereGrasped = true,
        .result = {.actions = {set(ph25), show("dustyMirror", 6)}, .advert = Result::Advert::none},
    };
    return {
        {"ashtray", ashtray(), {"s4"}},         {"vanityMirror", vanityMirror(), {"s12"}},
        {"dustyMirror", dustyMirror(), {"s2"}}, {"dustyMirror.wipe", wipe, {"s2"}},
        {"cakeBox", cakeBox(), {"s16"}},        {"window", sideWindow(), {"s19"}},
    };
}

}  // namespace pelloran::level1
