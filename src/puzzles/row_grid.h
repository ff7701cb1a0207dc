#pragma once

#include "puzzles/puzzle.h"

namespace pelloran {

/// A light grid that must be filled one row at a time, the rows in any order. A press outside a
/// row that is only partly lit puts out both that row and the cell pressed.
struct RowGrid {
    int rowLength;
    Result result;

    Names uses() const { return result.uses(); }

    void attach(Scene& scene, Clip& clip) const;
};

}  // namespace pelloran
