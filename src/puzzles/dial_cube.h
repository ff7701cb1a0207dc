#pragma once

#include <string>
#include <vector>

#include "puzzles/puzzle.h"

namespace pelloran {

/// A cube whose six faces are dial locks of eight tiles with one target, solved in any order.
/// Frame 1 is the closed cube, frames 2 to 7 are the faces, and frame 8 is the opened cube, whose
/// edge pieces `v1` to `v12` take their colour from the face solved last.
struct DialCube {
    static constexpr int openedFrame = 8;

    std::vector<int> target;

    void attach(Scene& scene, Clip& clip) const;
};

/// For a picture of the opened cube: colours its edge pieces like those of the cube at this path.
Action copyEdgesOf(const std::string& cube);

}  // namespace pelloran
