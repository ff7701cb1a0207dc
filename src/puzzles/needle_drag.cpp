/*
 * Turns a needle to follow the pointer while it is held. The press installs move and release
 * listeners on the whole clip, so the drag goes on when the finger leaves the needle; endDrag()
 * removes both.
 */
#include "puzzles/needle_drag.h"

#include <cmath>
#include <numbers>

namespace pelloran {

void NeedleDrag::arm() {
    needle().on(Event::press, [this] {
        clip().listen(Signal::pointerMove, [this] {
            moving();
            follow();
        });
        clip().listen(Signal::pointerRelease, [this] {
            endDrag();
            released();
        });
    });
}

void NeedleDrag::disarm() {
    needle().disarm();
    endDrag();
}

void NeedleDrag::follow() {
    const Point finger = clip().pointer();
    const double degrees = std::atan2(finger.y, finger.x) * 180 / std::numbers::pi;
    // Rounds to whole degrees with halves upward, so 44.5 gives 45 and -44.5 gives -44, then adds
    // the needle's own offset.
    needle().setRotation(std::floor(degrees + 0.5) + needle_.offset);
}

void NeedleDrag::endDrag() {
    clip().listen(Signal::pointerMove, {});
    clip().listen(Signal::pointerRelease, {});
}

}  // namespace pelloran
