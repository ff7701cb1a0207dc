#include "levels/level10/level10.h"
#include "scene/camera_scene.h"
#include "scene/prop.h"

namespace pelloran::level10 {
namespace {

// The battery wakes the weather station, and the camera jumps to it.
Prop batteryBay() {
    return worked("hitobj2", 3)
        .restore(use2, 3)
        .on(3, {show("baseImage.blue", 3), forceZoom("hit5", 4)});
}

Prop laptopCase() {
    return Prop{}
        .press(2, "top1", {set(gap13), show("laptop", 2)})
        .on(2, {when(open6, {hide("top1")})})
        .restore(open4, 2);
}

Prop laptopScreen() {
    return Prop{}.press(2, "pop", {goTo("bg3")}).restore(gap13, 2).restore(open6, 4);
}

// Three turns take its end off, and the icon follows each.
Prop torchProp() {
    Prop end = Prop{}.press(1, "kaf", {showNext()}).pickUp(4, "thing6");
    for (const int frame : {2, 3, 4}) end.on(frame, {showIcon(torch, frame)});
    return end;
}

}  // namespace

Bindings props() {
    return {
        {"thing1", looseItem()},
        {"namej", compartment(open1, "thing2")},
        {"cap", batteryBay()},
        {"blue", Prop{}.on(3, {set(gap4)}).restore(use2, 3)},
        {"lap", laptopCase()},
        {"laptop", laptopScreen()},
        {"boxx1", compartment(open5, "thing7")},
        {"nob", worked("hitobj3", 4).restore(use3, 4).pickUp(4, "thing8")},

        {"screw", compartment(open2, "thing3")},
        {"handbar", worked("hitobj1", 5).restore(use1, 5).pickUp(5, "thing4")},
        {"swappuz", compartment(open3, "thing5")},
        {"receiver", Prop{}.restore(open6, 2)},
        {"door", worked("hitobj4", 5).restore(use4, 5).on(5, {zoomOut(), complete()})},
        // The cab monitor's pictures follow the fittings that they show, and answer nothing.
        {"blueTwin", Prop{}.restore(use2, 3)},
        {"capTwin", Prop{}.restore(use2, 3)},
        {"nobTwin", Prop{}.restore(use3, 4)},

        {"car6.home", Prop{}.on(4, {block()}).run(4, 7).on(7, {unblock()})},

        {"panel1.notebook", flap("kp", gap).on(2, {showIcon(notebook, 2)})},
        {"panel3.plantChart", flap("poo", gap2).on(2, {showIcon(plantChart, 2)})},
        {"panel4.torch", torchProp()},
    };
}

}  // namespace pelloran::level10
