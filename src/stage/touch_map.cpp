/*
 * Walks the clip tree once, bottom to top, and records a region for each visible clip that is
 * armed or a blocker; a hidden clip takes its whole subtree with it. Lookups then run backwards,
 * so the last region recorded wins.
 */
#include "stage/touch_map.h"

namespace pelloran {

TouchMap::TouchMap(Clip& root) {
    collect(root, {}, stageArea);
}

Clip* TouchMap::at(Point point) const {
    for (auto region = regions_.rbegin(); region != regions_.rend(); ++region) {
        if (region->box.contains(point) && region->bounds.contains(region->toLocal(point))) {
            return region->clip;
        }
    }
    return nullptr;
}

void TouchMap::collect(Clip& clip, const Affine& parentToStage, Rect window) {
    if (!clip.visible()) return;
    const Affine toStage = parentToStage * clip.transform();
    if (const auto& mask = clip.symbol().mask) window = window.intersection(toStage(*mask));
    if (clip.armed() || clip.blocker()) {
        const Rect bounds = clip.touchArea() ? *clip.touchArea() : clip.bounds();
        // A touch area is measured in the parent's coordinates, the clip's own bounds in its own,
        // and the inverse must match.
        const Affine& space = clip.touchArea() ? parentToStage : toStage;
        const Rect box = space(bounds).intersection(window);
        if (!box.empty()) regions_.push_back({&clip, box, space.inverse(), bounds});
    }
    for (const Clip::Layer& layer : clip.layers()) {
        if (layer.clip) collect(*layer.clip, toStage, window);
    }
}

}  // namespace pelloran
