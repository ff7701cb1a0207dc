#pragma once

#include <string>
#include <vector>

#include "stage/geometry.h"

namespace pelloran {

struct Pixels;

/// Measures and paints whole SVG documents, on any thread. Each failure is a Fault that says why.
class DocumentPainter {
public:
    virtual ~DocumentPainter() = default;
    /// The ink and the outline of the document's element `artwork-root`, together.
    virtual Rect measure(const std::string& document) const = 0;
    /// Paints the document's viewport onto `target`, which is blank.
    virtual void paint(const std::string& document, const Pixels& target) const = 0;
    /// The `count` measures that place the anchored words of `content`, the inside of a document
    /// painted with `styles` (see `anchorMeasures` in text_anchors.h).
    virtual std::vector<double> anchorMeasures(const std::string& content,
                                               const std::string& styles,
                                               std::size_t count) const = 0;
    /// Its drawing has been measured, and what it paints from now on is in play.
    virtual void loaded() const {}
};

/// Paints with librsvg on the calling thread.
const DocumentPainter& painterInProcess();

}  // namespace pelloran
