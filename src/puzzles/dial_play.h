#pragma once

#include <vector>

#include "puzzles/puzzle.h"

namespace pelloran {

/// A puzzle of dials, each of which a press turns on by one frame, and from its last to its first.
class DialPlay : public Puzzle {
public:
    using Puzzle::Puzzle;

    /// The dials on show now, in the order of the combination.
    virtual std::vector<Clip*> dials() const = 0;
    virtual std::vector<int> combination() const = 0;

protected:
    /// Arms the dials. The first press that leaves them on the combination while the gate holds
    /// disarms them and calls `solved`.
    void armDials(const Condition& gate, const Callback& solved);
};

}  // namespace pelloran
