#pragma once

#include <vector>

#include "puzzles/puzzle.h"

namespace pelloran {

/// Buttons `s1`, `s2`, ... that must be pressed so many times each, one after the other. Any other
/// press starts the count again. A button's frames from 2 on are its press animation.
struct PressCountLock {
    std::vector<int> presses;
    /// Without it no press is accepted.
    Condition gate;
    Result result;

    Names uses() const { return joined(namesOf(gate, "gate"), result.uses()); }

    void attach(Scene& scene, Clip& clip) const;
};

class PressCountLockPlay final : public Puzzle {
public:
    PressCountLockPlay(Scene& scene, Clip& clip, const PressCountLock& rules);

    /// The buttons still to be pressed, one entry for each press.
    std::vector<Clip*> remaining() const;

private:
    void press(Clip& button);

    const PressCountLock& rules_;
    int cnt1_ = 0;  // presses accepted in a row
};

}  // namespace pelloran
