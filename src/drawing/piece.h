#pragma once

#include "drawing/sources.h"

namespace pelloran {

/// A part of a drawing that is painted in one go.
struct Piece {
    std::vector<pugi::xml_node> elements;
    std::vector<pugi::xml_node> styles;  ///< the groups whose paint they inherit, outermost first
    bool unplaced = false;  ///< the one element is a clip, which has taken over its placing
    std::string text{};     ///< if not empty, replaces what that element holds

    /// The piece with the definitions that it needs, as the inside of an SVG document. Its anchored
    /// words are still to be placed.
    std::string content(const Sources& sources) const;
};

/// Whether the element hands any paint down to what it holds.
bool hasStyle(pugi::xml_node node);

}  // namespace pelloran
