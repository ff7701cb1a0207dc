#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "stage/geometry.h"

namespace pelloran {

/// A halo behind a clip: its silhouette, box-blurred `quality` times and made `strength` times as
/// dense.
struct Glow {
    std::uint32_t colour = 0xFFFFFF;
    double blur = 0;  ///< in stage units
    double strength = 1;
    int quality = 1;

    bool operator==(const Glow&) const = default;
};

struct LineStyle {
    double width = 1;
    std::uint32_t colour = 0;
};

/// Straight lines drawn with a pen. Without a style the pen moves and leaves no mark.
class LineCanvas {
public:
    struct Line {
        Point from;
        Point to;
        LineStyle style;
    };

    void setStyle(LineStyle style) { style_ = style; }
    void moveTo(Point point) { pen_ = point; }
    void lineTo(Point point) {
        if (style_) lines_.push_back({pen_, point, *style_});
        pen_ = point;
    }
    /// Drops the lines and the style.
    void clear() { *this = {}; }

    const std::vector<Line>& lines() const { return lines_; }

private:
    std::optional<LineStyle> style_;
    Point pen_;
    std::vector<Line> lines_;
};

}  // namespace pelloran
