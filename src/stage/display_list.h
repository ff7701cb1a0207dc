#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "stage/clip.h"

namespace pelloran {

/// One thing to draw: a piece of artwork, its halo, or the lines of a canvas.
struct Sprite {
    std::shared_ptr<const Artwork> artwork;
    const LineCanvas* canvas = nullptr;
    std::optional<Glow> halo;
    Affine transform;
    Affine destination;  ///< the transform once every running tween has ended
    Rect window;         ///< nothing outside it is drawn
    double alpha = 1;
};

/// What `root` shows, bottom to top, on a screen to which `toScreen` maps the stage.
std::vector<Sprite> displayList(const Clip& root, const Affine& toScreen);

/// What the prospect's clip would show if the prospect came true and nothing else changed. The
/// children that it would build are drawn as they are first built.
std::vector<Sprite> displayListAhead(const Prospect& prospect, const Affine& toScreen);

}  // namespace pelloran
