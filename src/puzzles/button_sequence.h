#pragma once

#include <string>
#include <vector>

#include "puzzles/puzzle.h"

namespace pelloran {

/// Buttons, dark on frame 1 and lit on frame 2, that must be pressed in the order of their numbers.
struct ButtonSequence {
    /// The stem of the buttons' names, after the path to their holder: "puy.s".
    std::string buttons;
    /// Must hold at the first press and at the last.
    Condition gate{};
    Result result;

    Names uses() const { return joined(namesOf(gate, "gate"), result.uses()); }

    void attach(Scene& scene, Clip& clip) const;
};

class ButtonSequencePlay final : public Puzzle {
public:
    ButtonSequencePlay(Scene& scene, Clip& clip, const ButtonSequence& rules);

    /// In the order that opens the lock.
    std::vector<Clip*> buttons() const { return clip().series(rules_.buttons); }

private:
    void press(Clip& button);
    void startOver();

    const ButtonSequence& rules_;
    std::size_t count_ = 0;  // of correct presses so far
};

}  // namespace pelloran
