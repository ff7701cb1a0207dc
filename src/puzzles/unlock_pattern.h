#pragma once

#include <set>
#include <vector>

#include "puzzles/puzzle.h"

namespace pelloran {

/// Dots `s1`, `s2`, ... through which a stroke is drawn, with the cursor `mc` on the canvas `mcc`.
/// The line vanishes at the edges `pen1`, `pen2`, ... of the puzzle's holder, but the stroke goes
/// on.
///
/// It is lenient: dots count in any order and from one stroke to the next. Only the anchor can be
/// lost again, by touching a dot that is not in the pattern.
struct UnlockPattern {
    int anchor;
    std::vector<int> others;
    /// Must hold when the finger is lifted.
    Condition gate;
    Result result;

    Names uses() const { return joined(namesOf(gate, "gate"), result.uses()); }

    void attach(Scene& scene, Clip& clip) const;
};

class UnlockPatternPlay final : public Puzzle {
public:
    UnlockPatternPlay(Scene& scene, Clip& clip, const UnlockPattern& rules);

    /// The dots of the pattern, the anchor first.
    std::vector<Clip*> pattern() const;

private:
    void begin();
    void extend();
    void end();
    Clip& dot(int number) const;
    Clip& cursor() const { return clip()["mc"]; }
    LineCanvas& line() const { return clip()["mcc"].editCanvas(); }

    const UnlockPattern& rules_;
    std::set<const Clip*> marked_;  // the dots of the pattern that count as touched
};

}  // namespace pelloran
