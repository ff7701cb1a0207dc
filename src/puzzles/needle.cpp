/*
 * Turns a needle after the finger between a press on it and the release.
 */
#include "puzzles/needle.h"

#include <cmath>
#include <numbers>

namespace pelloran {

void NeedlePlay::arm() {
    needle().on(Event::press, [this] {
        clip().listen(Signal::pointerMove, [this] {
            moving();
            follow();
        });
        clip().listen(Signal::pointerRelease, [this] {
            // The listeners go first, so released() runs with the drag over.
            endDrag();
            released();
        });
    });
}

void NeedlePlay::disarm() {
    needle().disarm();
    endDrag();
}

void NeedlePlay::follow() {
    const Point finger = clip().pointer();
    const double degrees = std::atan2(finger.y, finger.x) * 180 / std::numbers::pi;
    // Rounds to a whole degree: a finger straight below the pivot gives 90, to which the offset is
    // added.
    needle().setRotation(std::floor(degrees + 0.5) + needle_.offset);
}

void NeedlePlay::endDrag() {
    clip().listen(Signal::pointerMove, {});
    clip().listen(Signal::pointerRelease, {});
}

}  // namespace pelloran
