#include "levels/level6/level6.h"
#include "scene/prop.h"

namespace pelloran::level6 {
namespace {

Prop hatch() {
    return Prop{}
        .on(2, {block()})
        .run(2, 4)
        .on(4, {set(ph3), unblock()})
        .pickUp(4, "object4")
        .press(4, "zoom1", {goTo("s7")})
        .restore(opencolor, 2)
        .restore(ph3, 4);
}

// Once the nails are drawn, the boards come off one at a time.
Prop gloveBox() {
    Prop box = Prop{}.target(1, "hitobj3").pickUp(7, "object8").restore(use3, 2);
    const std::pair<const char*, Flag> boards[] = {
        {"wood", ph6}, {"wood1", ph7}, {"wood2", ph8}, {"wood3", ph9}, {"wood", ph10}};
    for (int frame = 2; const auto& [board, off] : boards) {
        box.press(frame, board, {set(off), show(frame + 1)}).restore(off, frame + 1);
        ++frame;
    }
    return box;
}

// Under the lid is a second, locked one. The blocker of the key's turn ends when that is seen open.
Prop blueBox() {
    return flap("bluebox1", ph11)
        .press(2, "bluebox2", {goTo("s18")})
        .on(3, {unblock()})
        .pickUp(3, "object10")
        .restore(ph11, 2)
        .restore(use4, 3);
}

Prop keyTurn() {
    return Prop{}.target(1, "hitobj4").run(2, 5).on(5, {after(300ms, {goTo("s17")})});
}

// Three blows of the hammer. Its view cannot be left from the first, so it needs no restoring.
Prop windscreen() {
    Prop glass = Prop{}.target(1, "hitobj5");
    for (const int raised : {2, 4, 6}) {
        glass.press(raised, "exitt", {block(), show(raised + 1)}).run(raised + 1, raised + 2);
    }
    return glass.on(4, {unblock()}).on(6, {unblock()}).run(8, 9).on(9, {complete()});
}

// Filled with oil, it only needs its head screwed on.
Prop sprayBottle() {
    return Prop{}
        .target(1, "hitobj6")
        .press(2, "clue1", {set(ph20), block(), show(3)})
        .run(3, 4)
        .on(4, {unblock()})
        .pickUp(4, "object11");
}

}  // namespace

Bindings props() {
    return {
        {"liquedcup", compartment(opencar, "object2"), {"bg1", "s4"}},
        {"gearing", worked("hitobj1", 10).restore(use1, 10), {"s6"}},
        {"hole1", hatch(), {"s43", "s7"}},
        {"pendrive", worked("hitobj2", 4).restore(use2, 4), {"s8"}},
        {"car", Prop{}.restore(openclue, 2)},
        {"clickcup", gloveBox(), {"s14"}},
        {"frames", compartment(opensym, "object9"), {"bg1", "s16", "s20"}},
        {"escapeglass", windscreen(), {"s20"}},

        {"bagg", flap("flap", ph1).pickUp(2, "object1").restore(ph1, 2), {"s1", "s2", "s17"}},
        {"object3", looseItem(), {"s5"}},
        {"boxx", compartment(opennumber, "object5"), {"s1", "s10"}},
        {"seat", compartment(opensymbol, "object6"), {"s1", "s13", "s17"}},
        {"bluebox", blueBox(), {"s1", "s17"}},
        {"keyhole", keyTurn(), {"s18"}},

        {"panel1_mc.postcard", flap("clue1", ph2)},
        {"panel2_mc.roadMap", flap("clue1", ph4)},
        {"panel3_mc.toolPouch", Prop{}.pickUp(1, "object7")},
        {"panel4_mc.cards", flap("clue1", ph13)},
        {"panel5_mc.spreybott", sprayBottle()},
    };
}

}  // namespace pelloran::level6
