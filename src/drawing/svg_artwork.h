#pragma once

#include <functional>
#include <memory>
#include <string>

#include "stage/symbol.h"

namespace pelloran {

/// Artwork that librsvg measures and paints. `content` gives the inside of its SVG document, and
/// is only asked, from any thread, once the artwork is needed.
std::shared_ptr<const Artwork> svgArtwork(std::function<std::string()> content, std::string origin);

}  // namespace pelloran
