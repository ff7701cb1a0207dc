/*
 * Slides the strip of level buttons by whole pages and hides the arrow that would pass either end.
 */
#include "shell/carousel.h"

#include "stage/names.h"

namespace pelloran {

void Carousel::arrive(int unlocked, const std::function<void(int level)>& levelSelected) {
    // Page 8, for instance, puts the strip at x = -6480.
    strip().setPosition(stripPosition());
    showArrows();
    shell_["nextlevel"].on(Event::press, [this] { turn(-1); });
    shell_["prevlevel"].on(Event::press, [this] { turn(+1); });

    for (Clip* button : strip().series("levl")) {
        const int level = trailingNumber(button->name());
        // Stopping here relies on series() giving the buttons in rising order.
        if (level > unlocked) break;
        button->show(2);
        button->on(Event::press, [levelSelected, level] { levelSelected(level); });
    }
}

void Carousel::turn(int pages) {
    cc_ += pages;
    showArrows();
    Clip& blocker = shell_["stopPanel"];
    blocker.setVisible(true);
    // The page number and arrows have already changed; the blocker stays up until the slide ends.
    strip().tween({.position = stripPosition()}, 1s, [&blocker] { blocker.setVisible(false); });
}

void Carousel::showArrows() {
    shell_["nextlevel"].setVisible(cc_ > 0);
    shell_["prevlevel"].setVisible(cc_ < lastPage);
}

}  // namespace pelloran
