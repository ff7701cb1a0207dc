/*
 * Checks each press against the first entry of a list rebuilt from the required counts and the
 * presses accepted so far. A match advances the count, and an empty list solves the lock.
 */
#include "puzzles/press_count_lock.h"

namespace pelloran {
namespace {

constexpr Glow accepted{.colour = 0xFCFCFC, .blur = 56};

}  // namespace

void PressCountLock::attach(Scene& scene, Clip& clip) const {
    clip.attach<PressCountLockPlay>(scene, clip, *this);
}

PressCountLockPlay::PressCountLockPlay(Scene& scene, Clip& clip, const PressCountLock& rules)
    : Puzzle(scene, clip), rules_(rules) {
    for (Clip* button : clip.series("s")) {
        button->on(Event::press, [this, button] { press(*button); });
    }
}

std::vector<Clip*> PressCountLockPlay::remaining() const {
    std::vector<Clip*> sequence;
    // Steps through counts and buttons together, so `presses` needs an entry for each button.
    // Counts {2, 1} give s1, s1, s2; with one press accepted, s1, s2 remain.
    for (auto count = rules_.presses.begin(); Clip * button : clip().series("s")) {
        sequence.insert(sequence.end(), static_cast<std::size_t>(*count++), button);
    }
    return {sequence.begin() + cnt1_, sequence.end()};
}

void PressCountLockPlay::press(Clip& button) {
    button.play(2, 1);
    if (&button != remaining().front() || !rules_.gate.holds(scene())) {
        // The failing press is not tried as a new first one, even on the first button.
        cnt1_ = 0;
        for (Clip* other : clip().series("s")) other->setGlow(std::nullopt);
        return;
    }
    ++cnt1_;
    button.setGlow(accepted);
    if (!remaining().empty()) return;
    // With nothing remaining, a further press would call front() on an empty list.
    for (Clip* other : clip().series("s")) other->disarm();
    succeed(rules_.result);
}

}  // namespace pelloran
