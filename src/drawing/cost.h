#pragma once

#include <cstddef>
#include <pugixml.hpp>
#include <string>

namespace pelloran {

/// What painting an element takes, each use of it counted again.
struct Cost {
    std::size_t elements = 0;
    std::size_t letters = 0;
    std::size_t segments = 0;  ///< of outlines
    std::size_t layers = 0;    ///< the surfaces of its own that opacity, a mask or a pattern takes
    double length = 0;         ///< of its outlines, in their own units, which dashes are cut from

    Cost& operator+=(const Cost& other);
    /// `times` uses of it, which stops growing once past any bound.
    Cost times(std::size_t uses) const;
};

/// What the element costs by itself, without what it holds or refers to.
Cost ownCost(pugi::xml_node node);

/// Why a piece of artwork that costs so much may not be painted; nothing if it may. Dashes are
/// counted as if each outline had the shortest dash of the drawing, and letters are as large as
/// its largest.
std::string tooDear(const Cost& cost, double shortestDash, double largestFont);

}  // namespace pelloran
