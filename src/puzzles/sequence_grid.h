#pragma once

#include <vector>

#include "puzzles/puzzle.h"

namespace pelloran {

/// A light grid in which a few cells must be pressed in one order. Any other press puts out all.
struct SequenceGrid {
    std::vector<int> sequence;
    /// Must hold at the first press of the sequence.
    Condition gate;
    Result result;

    Names uses() const { return joined(namesOf(gate, "gate"), result.uses()); }

    void attach(Scene& scene, Clip& clip) const;
};

}  // namespace pelloran
