#pragma once

#include <string>

namespace pelloran {

/// librsvg misplaces middle- and end-anchored words under a transform that scales x and y
/// differently, as the stage is on a screen of another shape. This turns each anchored chunk of
/// text in `content`, the inside of an SVG document, into a start-anchored one that begins where
/// its anchor puts it when nothing is stretched. `styles` are the `<style>` elements that it is
/// painted with.
std::string startAnchored(const std::string& content, const std::string& styles);

}  // namespace pelloran
