// What lies over a screen without leaving it: the options panel and the exit confirmation; and the
// app's going away and coming back.

#include "shell/mainclass.h"

namespace pelloran {
namespace {

// Both positions of the panel share their x, so the tween between them is a purely vertical slide.
constexpr Point panelShown{563.5, 333.8};
constexpr Point panelHidden{563.5, -333.8};
constexpr Point confirmationShown{647, 381};
constexpr Point confirmationHidden{647, 1500};

}  // namespace

void Mainclass::optionsFunc() {
    interAdFun();
    clip_["stopPanel"].setVisible(true);
    Clip& panel = clip_["optionsPanel"];
    panel.tween({.position = panelShown}, 500ms);
    panel["closeOp"].on(Event::click, [this] { closeOptionsPanel(); });
    panel["walk_mc"].on(Event::click, [this] { links_.walkFun(lev_); });
    panel["levelSelectBtn"].on(Event::click, [this] { clip_.show("levelpage"); });
    panel["menuBtn"].on(Event::click, [this] { clip_.show("playPage"); });
    music_.armToggle(panel["sound"]);
}

void Mainclass::closeOptionsPanel() {
    startClock();
    clip_["stopPanel"].setVisible(false);
    clip_["optionsPanel"].tween({.position = panelHidden}, 500ms);
}

void Mainclass::backKey() {
    Clip& confirmation = clip_["gamesClose_mc"];
    // A fade begun by an earlier "no" may still be running, and its end would hide the
    // confirmation and move it away again. It is stopped before the state is reset.
    confirmation.stopTween();
    confirmation.setAlpha(1);
    confirmation.setVisible(true);
    confirmation.setPosition(confirmationShown);
    confirmation["yes_btn"].on(Event::press, [this] {
        music_.stop();
        setup_.device.application.exit();
    });
    confirmation["no_btn"].on(Event::press, [&confirmation] {
        // The fade leaves alpha at 0, which is why backKey sets it to 1 before showing the
        // confirmation again.
        confirmation.tween({.alpha = 0}, 700ms, [&confirmation] {
            confirmation.setVisible(false);
            confirmation.setPosition(confirmationHidden);
        });
    });
}

void Mainclass::onActivate() {
    // Coming back starts the tune from its beginning, not where it was cut off, and leaves it
    // silent if the player has switched the sound off.
    if (followsLifecycle_) music_.restart();
}

void Mainclass::onDeactivate() {
    if (followsLifecycle_) music_.stop();
}

}  // namespace pelloran
