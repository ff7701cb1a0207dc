#pragma once

#include <functional>
#include <memory>
#include <string>

#include "stage/symbol.h"

namespace pelloran {

/// Hears why artwork that came from outside the game could not be painted.
using PaintingFailed = std::function<void(const std::string& reason)>;

/// Artwork that librsvg measures and paints. `content` gives the inside of its SVG document, and
/// is only asked, from any thread, once the artwork is needed. Without `failed`, a failure to
/// paint it is a fault.
std::shared_ptr<const Artwork> svgArtwork(std::function<std::string()> content, std::string origin,
                                          PaintingFailed failed = {});

}  // namespace pelloran
