// The two loose buttons, the panel that they fit, and the display that it runs.

#include "levels/level7/level7.h"
#include "scene/prop.h"
#include "scene/scene.h"

namespace pelloran::level7 {
namespace {

Prop sparesTin() {
    const Action gather = [](Scene& scene, Clip&) { scene.pickUp(buttons); };
    Prop tin = Prop{}.restore(openmirror, 2);
    for (const auto& [piece, gone] : {std::pair{"button1", k1}, {"button2", k2}}) {
        tin.on(2, {when(gone, {hide(piece)})})
            .press(2, piece, {hide(piece), set(gone), gather, countButtons()});
    }
    return tin;
}

Prop buttonPanel() {
    return Prop{}
        .target(1, "hitobj1")
        .on(2, {set(ph2)})
        .target(2, "hitobj1")
        .on(3, {set(ph3)})
        .restore(ph2, 2)
        .restore(ph3, 3);
}

// It only goes down in its turn, and stays down.
Prop button(const Condition& ready, Flag pressed, int restingFrame = 2) {
    return Prop{}
        .press(1, "", {when(ready, {set(pressed), show(2)})})
        .restore(pressed, restingFrame);
}

Prop lastButton() {
    const Action runDisplay{[](Scene& scene, Clip&) { scene.clip()["display1"].play(2, 22); },
                            {{Name::Kind::clip, "display1"}}};
    return button(ph6, ph5, 3).on(2, {block(), after(300ms, {runDisplay})});
}

// Its twins rest on the last frame, and must not lower a blocker that another prop has raised.
Prop display() {
    return Prop{}.on(22, {when(inView("s5"), {unblock()})}).restore(ph5, 22);
}

}  // namespace

Action countButtons() {
    return [](Scene& scene, Clip&) {
        const auto one = [&](Flag flag) { return Condition(flag).holds(scene) ? 1 : 0; };
        const int held = one(k1) + one(k2) - one(ph2) - one(ph3);
        scene.strip().icon(buttons)["butt_txt"].setText(std::to_string(held));
    };
}

Bindings buttonProps() {
    return {
        {"buttcups", sparesTin(), {"s43"}},     {"place1", buttonPanel(), {"s5"}},
        {"place1.b1", button({}, ph4), {"s5"}}, {"place1.b3", button(ph4, ph6), {"s5"}},
        {"place1.b2", lastButton(), {"s5"}},    {"display1", display()},
    };
}

}  // namespace pelloran::level7
