/*
 * Holds the press handling that dial locks and dial cubes share.
 */
#include "puzzles/dial_play.h"

#include <algorithm>

namespace pelloran {

void DialPlay::armDials(const Condition& gate, const Callback& solved) {
    for (Clip* dial : dials()) {
        dial->on(Event::press, [this, dial, gate, solved] {
            dial->cycle();
            // Lengths must match too: a row of four dials never equals a combination of five.
            if (!std::ranges::equal(dials(), combination(), {}, &Clip::frame) ||
                !gate.holds(scene()))
                return;
            for (Clip* other : dials()) other->disarm();
            solved();
        });
    }
}

}  // namespace pelloran
