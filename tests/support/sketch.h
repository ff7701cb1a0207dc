#pragma once

#include <string>

#include "drawing/library.h"
#include "stage/stage.h"

namespace pelloran {

/// The symbol "top" of some SVG elements, which count as the file "sketch.svg".
inline std::shared_ptr<const Symbol> sketch(const std::string& elements) {
    return Drawing({{"sketch.svg", "<svg>" + elements + "</svg>"}}).symbol("top");
}

/// A stage with one clip on it, named "top".
struct Sketch {
    explicit Sketch(const std::string& elements) : top(stage.root().add(sketch(elements), "top")) {}

    void touch(Point point) {
        stage.press(point);
        stage.release(point);
    }

    Stage stage;
    Clip& top;
};

}  // namespace pelloran
