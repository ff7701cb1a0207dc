#pragma once

#include <span>
#include <string>
#include <vector>

namespace pelloran {

/// librsvg misplaces middle- and end-anchored words under a transform that scales x and y
/// differently, as the stage is on a screen of another shape. This turns each anchored chunk of
/// text in `content`, the inside of an SVG document, into a start-anchored one that begins where
/// its anchor puts it when nothing is stretched. `styles` are the `<style>` elements that it is
/// painted with.
std::string startAnchored(const std::string& content, const std::string& styles);

// The same in two steps, of which only the first needs librsvg, and so may be taken by a painter
// process: the measures, of which there are always `anchorMeasureCount`, and then the text placed
// by them. A measure that is not a finite number places nothing.

std::size_t anchorMeasureCount(const std::string& content);
std::vector<double> anchorMeasures(const std::string& content, const std::string& styles);
std::string startAnchored(const std::string& content, std::span<const double> measures);

}  // namespace pelloran
