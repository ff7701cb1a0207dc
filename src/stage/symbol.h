#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "stage/geometry.h"

namespace pelloran {

struct Pixels;

/// A piece of picture without parts. All its operations may be called from any thread.
class Artwork {
public:
    virtual ~Artwork() = default;
    virtual Rect bounds() const = 0;
    /// Paints over `target`; `toPixels` maps the artwork's coordinates to the target's.
    virtual void paint(const Affine& toPixels, const Pixels& target) const = 0;
    /// Told that painting it failed. Returns whether whoever supplied it takes care of that; if
    /// not, the failure is a fault in the game.
    virtual bool absorb(const std::exception& /*error*/) const { return false; }
    /// Whether it is measured and painted beside the game, by painters that no frame waits for.
    virtual bool outside() const { return false; }
    /// Whether `bounds` answers at once.
    virtual bool measured() const { return true; }
};

/// Where a placement stands on one frame; between two keys it moves evenly.
struct Key {
    int frame = 1;
    Point position;
    double rotation = 0;
};

struct Symbol;

/// One child of a symbol: either artwork or an instance of another symbol.
struct Placement {
    std::string name;
    std::shared_ptr<const Artwork> artwork;
    std::shared_ptr<const Symbol> symbol;
    std::vector<bool> frames;  ///< entry 0 is frame 1
    Affine transform;
    std::vector<Key> keys;
    double alpha = 1;
    int firstFrame = 1;
    bool visible = true;
    bool blocker = false;

    bool isOn(int frame) const { return frames[static_cast<std::size_t>(frame - 1)]; }
    Affine transformOn(int frame) const;
};

/// The unchanging description of which clips are instances.
struct Symbol {
    std::string origin;  ///< file and element, for faults
    int frameCount = 1;
    std::vector<std::string> labels;    ///< entry 0 is frame 1; may be short, with empty entries
    std::vector<Placement> placements;  ///< bottom to top
    bool plays = false;                 ///< runs in a loop from the moment it is built
    std::optional<Rect> area;           ///< stands in for the bounds of what is drawn
    std::optional<Rect> mask;           ///< nothing outside it is seen or touched

    /// Text fields only: the text as drawn, and the picture of any other.
    std::string text;
    std::function<std::shared_ptr<const Artwork>(const std::string&)> lettering;

    std::optional<int> frameOf(std::string_view label) const;
};

}  // namespace pelloran
