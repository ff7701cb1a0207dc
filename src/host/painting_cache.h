#pragma once

#include <list>
#include <unordered_map>

#include "host/painting.h"
#include "stage/display_list.h"

namespace pelloran {

/// The paintings made so far. Those that have gone unused longest give way to new ones.
class PaintingCache {
public:
    /// Measures, side by side, the artwork in the list that has not been met before.
    void meet(const std::vector<Sprite>& sprites);
    /// A painting that holds `needed`, ready or not. If there is none, one of `fresh` is begun.
    Painting& obtain(const std::shared_ptr<const Artwork>& artwork, const Rect& needed,
                     const Painting::Subject& fresh);
    /// The finished paintings of a sprite's artwork, at whatever size.
    std::vector<const Painting*> atHand(const Sprite& sprite);
    /// Ends a frame. What that frame used is kept whatever the limit.
    void trim(std::size_t mostBytes);
    void clear() { byArtwork_.clear(); }

private:
    struct Entry {
        Painting painting;
        std::uint64_t lastUsed;
    };
    struct Shelf {
        std::weak_ptr<const Artwork> artwork;
        std::list<Entry> entries;
    };

    WorkerPool workers_;
    std::unordered_map<const Artwork*, Shelf> byArtwork_;
    std::uint64_t frame_ = 0;
    std::uint64_t begun_ = 0;  // paintings
};

/// Whether two transforms differ in nothing but their offsets.
bool sameSizeAndAngle(const Affine& one, const Affine& other);

}  // namespace pelloran
