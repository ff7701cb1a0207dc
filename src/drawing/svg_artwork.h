#pragma once

#include <functional>
#include <memory>
#include <string>

#include "drawing/document_painter.h"
#include "stage/symbol.h"

namespace pelloran {

/// Hears why artwork that came from outside the game could not be measured or painted, on any
/// thread.
using PaintingFailed = std::function<void(const std::string& reason)>;

/// Where artwork comes from. `content` gives the inside of its SVG document, and is only asked,
/// from any thread, once the artwork is needed; `styles` are rules that it shares with others.
/// Without `failed`, a failure to paint it is a fault. Without `painter`, it is painted in this
/// process.
struct SvgSource {
    std::function<std::string()> content;
    std::string origin;
    std::shared_ptr<const std::string> styles = nullptr;
    PaintingFailed failed = {};
    std::shared_ptr<const DocumentPainter> painter = nullptr;
};

/// Artwork that librsvg measures and paints.
std::shared_ptr<const Artwork> svgArtwork(SvgSource source);

}  // namespace pelloran
