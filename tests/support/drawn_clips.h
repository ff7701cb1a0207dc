#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "stage/symbol.h"

namespace pelloran {

/// One clip that a symbol can build, on some frame of its own or of the clips above it.
struct DrawnClip {
    /// From the outermost down; a nameless clip has an empty one.
    std::vector<std::string> names;
    /// The outermost clip's placement, whose frames are the views that it stands in.
    const Placement* top;
    const Symbol* symbol;
    /// In the same list; -1 for an outermost clip.
    int parent;

    const std::string& name() const { return names.back(); }
    /// The names joined by dots, the nameless left out.
    std::string path() const;
    /// As a built clip answers `pathEndsWith`.
    bool pathEndsWith(std::string_view dotted) const;
    /// Whether `clip[dotted]` would find it from the outermost symbol.
    bool isAt(std::string_view dotted) const;
};

/// Every clip below the symbol, parents before their children.
std::vector<DrawnClip> drawnClips(const Symbol& symbol);

/// The labels of the frames of `symbol` on which one of its placements stands.
std::vector<std::string> labelsOn(const Symbol& symbol, const Placement& placement);

}  // namespace pelloran
