#pragma once

#include <vector>

#include "stage/clip.h"

namespace pelloran {

/// Where the armed clips and the blockers lie at one moment.
class TouchMap {
public:
    struct Region {
        Clip* clip;
        Rect box;  ///< on the stage, cut by its edges and by masks
        Affine toLocal;
        Rect bounds;  ///< in those local coordinates
    };

    explicit TouchMap(Clip& root);

    /// The topmost armed clip or blocker under a point.
    Clip* at(Point point) const;
    /// Bottom to top.
    const std::vector<Region>& regions() const { return regions_; }

private:
    void collect(Clip& clip, const Affine& parentToStage, Rect window);

    std::vector<Region> regions_;
};

}  // namespace pelloran
