/*
 * Works out where a placement stands on a frame by blending the keys around that frame, and turns
 * a frame label into its frame number, counted from 1.
 */
#include "stage/symbol.h"

#include <algorithm>
#include <cmath>

namespace pelloran {

Affine Placement::transformOn(int frame) const {
    if (keys.empty()) return transform;
    // Needs keys sorted by frame. With keys on 1 and 11, frame 6 gets a share of 0.5; outside the
    // keys the nearest one holds.
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    const Key& from = next == keys.begin() ? *next : *std::prev(next);
    const Key& to = next == keys.end() ? from : *next;
    const double share =
        &from == &to ? 0 : static_cast<double>(frame - from.frame) / (to.frame - from.frame);
    return transform * Affine::translation(from.position + (to.position - from.position) * share) *
           Affine::rotation(std::lerp(from.rotation, to.rotation, share));
}

std::optional<int> Symbol::frameOf(std::string_view label) const {
    const auto found = std::ranges::find(labels, label);
    if (label.empty() || found == labels.end()) return std::nullopt;
    return static_cast<int>(found - labels.begin()) + 1;
}

}  // namespace pelloran
