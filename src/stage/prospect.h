#pragma once

#include <optional>

#include "stage/geometry.h"

namespace pelloran {

class Clip;

/// A picture that one touch may bring: `clip` shown on `frame` and placed at `transform`, with its
/// parents as they are.
struct Prospect {
    const Clip* clip = nullptr;
    int frame = 1;
    Affine transform;
    std::optional<Point> control;  ///< where on the stage that touch lands, if that is known
    std::optional<Affine> from{};  ///< where the clip sets off from, if it slides there
};

}  // namespace pelloran
