// What lies in the close-up panels, and the icons that carry a symbol.

#include "levels/level4/level4.h"
#include "scene/prop.h"

namespace pelloran::level4 {
namespace {

Prop walletProp() {
    return flap("wallet1", ph9).press(2, "wallet2", {set(ph10), show(3)}).pickUp(3, "object12");
}

// The coin scratches half of it clear and a touch the rest; another brings it nearer.
Prop ticketProp() {
    return Prop{}
        .target(1, "hitobj4")
        .press(2, "half", {set(openticket), show(3)})
        .press(3, "tic", {show(4)});
}

// The wiping puzzle takes it from frame 2 to frame 7.
Prop trayProp() {
    return Prop{}.target(1, "hitobj3").on(7, {set(symopen)}).press(7, "sym", {show(8)});
}

}  // namespace

Bindings itemProps() {
    return {
        // Each press eats a helping, and the prize is at the bottom.
        {"panel1_mc.carton", tapOpen("french", 6, "object3")},
        {"panel4_mc.pizza", flap("pizza1", ph4).pickUp(2, "object5")},
        {"panel5_mc.crush", flap("crush1", opennum).press(2, "racetic", {show(3)})},
        {"panel7_mc.icebox", Prop{}.press(1, "ice", {show(2)}).pickUp(3, "object8")},
        {"panel8_mc.tin", flap("tin1", ph6).press(2, "tin2", {set(ph7), show(3)})},
        {"panel9_mc.menu", flap("rclue1", openclue)},
        {"panel10_mc.wallet", walletProp()},
        {"panel11_mc.kit", Prop{}.pickUp(1, "object13")},
        {"panel12_mc.box", Prop{}.target(1, "hitobj2").run(2, 5).pickUp(5, "object15")},
        {"panel13_mc.hash", trayProp()},
        {"panel14_mc.carton", tapOpen("pop", 8, "object20")},
        {"panel15_mc.ticket", ticketProp()},
        {"panel16_mc.hand", Prop{}.press(1, "hand1", {show(2)}).pickUp(3, "object22")},
        {"panel17_mc.miror", Prop{}.target(1, "hitobj6").run(2, 8).pickUp(8, "object24")},
        {"panel19_mc.cookie", flap("gearclue1", openpuzclue)},
        {"panel18_mc.case", flap("hammer1", openhammer).pickUp(2, "object28")},
        {"panel20_mc.noodles", Prop{}.pickUp(1, "object26")},

        {"obj16", Prop{}.on(7, {reveal(rocket)})},
        {"obj26", Prop{}.on(2, {reveal(planet)})},
        {"obj8", Prop{}.on(3, {reveal(saucer)})},
    };
}

}  // namespace pelloran::level4
