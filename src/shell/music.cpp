/*
 * Both ways of starting the tune stop all sound first, and a toggle flips one flag, then restarts
 * to apply it.
 */
#include "shell/music.h"

namespace pelloran {

void Music::restart() {
    stop();
    if (!pauseSoundVar_) sound_.playTune();
}

void Music::play() {
    stop();
    sound_.playTune();
}

void Music::armToggle(Clip& toggle) {
    toggle.show(pauseSoundVar_ ? 2 : 1);
    toggle.on(Event::click, [this, &toggle] {
        pauseSoundVar_ = !pauseSoundVar_;
        toggle.show(pauseSoundVar_ ? 2 : 1);
        restart();
    });
}

}  // namespace pelloran
