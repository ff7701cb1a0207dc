// What lies in the close-up panels.

#include "levels/level8/level8.h"
#include "scene/prop.h"

namespace pelloran::level8 {
namespace {

Prop strongboxProp() {
    return flap("lid", gap5).pickUp(4, "thing20");
}

// The reader takes the chip card in, and the strongbox opens.
Prop cardReader() {
    return Prop{}.target(1, "hitobj2").run(2, 4).on(4, {show("panel5.top1", 4)});
}

// Eleven pulls open the zip, and the icon follows each.
Prop walletProp() {
    constexpr int open = 12;
    Prop zip = Prop{}.click(1, "zip1", {showNext()}).pickUp(open, "thing10");
    for (int frame = 2; frame <= open; ++frame) zip.on(frame, {showIcon(wallet, frame)});
    return zip;
}

// The cloth wipes the frost off its glass.
Prop watchProp() {
    return detail("zs1", watch).target(2, "hitobj4").on(3, {showIcon(watch, 3), set(gap7)});
}

}  // namespace

Bindings itemProps() {
    return {
        {"panel1.greetingCard", detail("zs1", greetingCard)},
        {"panel2.necklaceBox", detail("zs1", necklaceBox)},
        {"panel3.envelope", detail("zs1", envelope).on(2, {set(gap2)})},
        {"panel5.top1", strongboxProp()},
        {"panel5.top1.chip", cardReader()},
        {"panel6.drinksMenu", detail("zs1", drinksMenu)},
        {"panel7.obj7", walletProp()},
        {"stobj9", Prop{}.pickUp(12, "thing10")},
        {"panel8.hitobj3", looseTarget()},
        {"panel8.cam", Prop{}.on(2, {block()}).run(2, 5).on(5, {unblock()})},
        {"panel9.clue1", watchProp()},
        {"panel10.spectacleCase", detail("zs1", spectacleCase).pickUp(2, "thing15")},
    };
}

}  // namespace pelloran::level8
