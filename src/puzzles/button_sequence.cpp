/*
 * Lights each pressed button and counts the presses that come in turn; a wrong one, or a failed
 * gate at either end, sets the count to zero and darkens the whole row 100 ms later.
 */
#include "puzzles/button_sequence.h"

namespace pelloran {
namespace {

constexpr int dark = 1;
constexpr int lit = 2;

}  // namespace

void ButtonSequence::attach(Scene& scene, Clip& clip) const {
    clip.attach<ButtonSequencePlay>(scene, clip, *this);
}

ButtonSequencePlay::ButtonSequencePlay(Scene& scene, Clip& clip, const ButtonSequence& rules)
    : Puzzle(scene, clip), rules_(rules) {
    wire(300ms, [this] {
        for (Clip* button : buttons()) button->on(Event::press, [this, button] { press(*button); });
    });
}

void ButtonSequencePlay::press(Clip& button) {
    button.show(lit);
    const std::vector<Clip*> order = buttons();
    // The size is tested first because `count_` equals it once the lock is solved, and a further
    // press would read past the end.
    const bool inTurn = count_ < order.size() && order[count_] == &button;
    const bool gated = &button == order.front() || &button == order.back();
    if (!inTurn || (gated && !rules_.gate.holds(scene()))) return startOver();
    if (++count_ == order.size()) succeed(rules_.result);
}

void ButtonSequencePlay::startOver() {
    count_ = 0;
    clip().after(100ms, [this] {
        for (Clip* button : buttons()) button->show(dark);
    });
}

}  // namespace pelloran
