#include "levels/level4/level4.h"
#include "scene/prop.h"
#include "scene/view_scene.h"
#include "stage/names.h"

namespace pelloran::level4 {
namespace {

// The screwdriver takes the grille off.
Prop vent() {
    return Prop{}
        .targetOverHotspot(1, "hitobj1", {{"s1", "s10"}, {"bg1", "s1"}})
        .runWithBackHidden(2, 7)
        .pickUp(7, "object10")
        .restore(use1, 7);
}

// The key frees the zip of the lever's gaiter, which is then undone from near.
Prop gear() {
    return Prop{}
        .targetOverHotspot(1, "hitobj8", {{"s1", "s3"}})
        .run(2, 8)
        .press(8, "gearzoom1", {goTo("s4")})
        .pickUp(13, "object29")
        .restore(use8, 8)
        .restore(opengear, 13);
}

Prop gearZoomCounter() {
    return Prop{}
        .press(1, "zoomhit", {showNext()})
        .press(10, "numhit", {set(opengear), goTo("s3")});
}

// The brush sweeps the crumbs off a badge.
Prop seat() {
    return Prop{}
        .target(1, "hitobj7")
        .run(2, 4)
        .on(4, {revealIn("s19", bolt)})
        .press(4, "seatzoom1", {goTo("s20")})
        .restore(use7, 4);
}

// The lipstick draws a code on the glass. Once that has served, the glass takes the hammer.
Prop drawnOnGlass() {
    return Prop{}
        .targetOverHotspot(1, "hitobj5", {{"bg1", "s17"}})
        .runWithBackHidden(2, 10)
        .on(10, {when(inView("bg1") || inView("s17"), {set(glasszoom)})})
        .on(10, {when(openlock, {hide("lipzoom"), unhide("hitobj9")})})
        .press(10, "lipzoom", {goTo("s18")})
        .targetOverHotspot(10, "hitobj9", {{"bg1", "s17"}})
        .restore(use5, 10);
}

// Six blows break it. Only the first two are remembered if the view is left.
Prop glass() {
    Prop prop = drawnOnGlass()
                    .press(11, "hammerhit", {set(ph21), showNext()})
                    .on(13, {set(ph22)})
                    .run(17, 18)
                    .on(18, {set(broken), when(inView("s17"), {complete(0ms)}), complete()})
                    .restore(use9, 11)
                    .restore(ph21, 12)
                    .restore(ph22, 13)
                    .restore(broken, 18);
    for (int blow = 1; blow <= 5; ++blow)
        prop.press(11 + blow, numbered("hammerhit", blow), {showNext()});
    return prop;
}

}  // namespace

Bindings viewProps() {
    return {
        {"object1", looseItem(), {"s2"}},
        {"object2", looseItem(), {"s6"}},
        {"object7", looseItem(), {"s7"}},
        {"object9", looseItem(), {"s9"}},
        {"object14", looseItem(), {"s12"}},
        {"object16", looseItem(), {"s13"}},
        {"object18", looseItem(), {"s15"}},
        {"object19", looseItem(), {"s1"}},
        {"object21", looseItem(), {"s16"}},
        {"object25", looseItem(), {"s6"}},
        {"puz", compartment(openz, "object11"), {"bg1", "s11"}},
        {"lockpuz", compartment(openlock, "object23"), {"s22"}},
        {"symbolpuz", compartment(openb, "object27"), {"bg1", "s11", "s21"}},
        {"airrent", vent(), {"bg1", "s1", "s10"}},
        {"gear", gear(), {"s1", "s3"}},
        {"gearzoom", gearZoomCounter()},
        {"seat", seat(), {"s19"}},
        {"glass", glass(), {"bg1", "s17"}},
    };
}

}  // namespace pelloran::level4
