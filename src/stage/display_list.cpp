/*
 * Flattens a tree of clips into sprites, ordered bottom to top. A Sprite passed down by value
 * serves as context, gathering transform, destination, window and alpha from each level before
 * artwork is put into a copy of it. The live picture is walked from its root, while a picture
 * ahead starts from the context of the clip's parents and mixes live children with ones described
 * only by their placements. The clips themselves are only read.
 */
#include "stage/display_list.h"

#include <algorithm>

namespace pelloran {
namespace {

void addArtwork(Sprite sprite, std::shared_ptr<const Artwork> artwork, const Affine& transform,
                std::vector<Sprite>& list) {
    sprite.artwork = std::move(artwork);
    sprite.transform = sprite.transform * transform;
    sprite.destination = sprite.destination * transform;
    list.push_back(std::move(sprite));
}

void addClip(const Clip& clip, Sprite context, std::vector<Sprite>& list);

void addLayers(const Clip& clip, const Sprite& context, std::vector<Sprite>& list) {
    for (const Clip::Layer& layer : clip.layers()) {
        if (layer.clip) {
            addClip(*layer.clip, context, list);
        } else {
            // A layer without a clip comes from a placement of artwork, so its placement is not
            // null; only added clips lack one.
            addArtwork(context, layer.placement->artwork, layer.placement->transform, list);
        }
    }
    if (clip.lettering()) addArtwork(context, clip.lettering(), {}, list);
}

void addClip(const Clip& clip, Sprite context, std::vector<Sprite>& list) {
    // Alpha multiplies on the way down, so nothing below a clip at zero could show and the whole
    // subtree is skipped.
    if (!clip.visible() || clip.alpha() <= 0) return;
    context.transform = context.transform * clip.transform();
    context.destination = context.destination * clip.destination();
    context.alpha *= clip.alpha();
    if (const auto& mask = clip.symbol().mask) {
        // The mask is in the clip's own coordinates, so the transform must already include the
        // clip's. A turned mask cuts by its bounding box, and windows only shrink on the way down.
        context.window = context.window.intersection(context.transform(*mask));
    }
    // The subtree is listed once as a halo and then again as itself, on top. Inside a halo pass
    // inner glows are ignored: artwork in a glowing clip within another glowing clip appears three
    // times, as outer halo, inner halo and itself.
    if (clip.glow() && !context.halo) {
        Sprite behind = context;
        behind.halo = clip.glow();
        addLayers(clip, behind, list);
    }
    addLayers(clip, context, list);
    if (!clip.canvas().lines().empty() && !context.halo) {
        // The sprite points into the clip, so the list must not outlive it.
        context.canvas = &clip.canvas();
        list.push_back(std::move(context));
    }
}

void addSymbol(const Symbol& symbol, int frame, Sprite context, std::vector<Sprite>& list);

/// A child as it is first built, for a picture that has not been shown yet. Text fields are left
/// out: their words are drawn anew for each clip.
void addPlacement(const Placement& placement, int frame, const Sprite& context,
                  std::vector<Sprite>& list) {
    if (placement.artwork) return addArtwork(context, placement.artwork, placement.transform, list);
    if (!placement.visible || placement.alpha <= 0) return;
    Sprite inner = context;
    const Affine placed =
        placement.keys.empty() ? placement.transform : placement.transformOn(frame);
    inner.transform = inner.destination = context.transform * placed;
    inner.alpha *= placement.alpha;
    // The child's own timeline begins at firstFrame, as in Clip::build(), whatever frame its
    // parent is on.
    addSymbol(*placement.symbol, placement.firstFrame, inner, list);
}

void addSymbol(const Symbol& symbol, int frame, Sprite context, std::vector<Sprite>& list) {
    if (symbol.mask) context.window = context.window.intersection(context.transform(*symbol.mask));
    for (const Placement& placement : symbol.placements) {
        if (placement.isOn(frame)) addPlacement(placement, frame, context, list);
    }
}

/// The parents of a clip, as context for what it shows; nothing if one of them is hidden.
std::optional<Sprite> contextOf(const Clip& clip, const Affine& toScreen) {
    std::vector<const Clip*> above;
    for (const Clip* parent = clip.parent(); parent; parent = parent->parent()) {
        if (!parent->visible() || parent->alpha() <= 0) return std::nullopt;
        above.push_back(parent);
    }
    Sprite context;
    context.transform = toScreen;
    context.window = toScreen(stageArea);
    // The parents were gathered from the inside out, but transforms have to be applied from the
    // root inwards, hence the reverse order.
    for (auto parent = above.rbegin(); parent != above.rend(); ++parent) {
        context.transform = context.transform * (*parent)->transform();
        context.alpha *= (*parent)->alpha();
        if (const auto& mask = (*parent)->symbol().mask)
            context.window = context.window.intersection(context.transform(*mask));
    }
    // Parents count as staying where they are now, even if a tween is moving them.
    context.destination = context.transform;
    return context;
}

}  // namespace

std::vector<Sprite> displayListAhead(const Prospect& prospect, const Affine& toScreen) {
    const Clip& clip = *prospect.clip;
    std::optional<Sprite> context = contextOf(clip, toScreen);
    if (!context || clip.alpha() <= 0) return {};
    context->destination = context->transform * prospect.transform;
    // With a slide the picture starts at `from` and ends at the destination; without one the two
    // are equal.
    context->transform = context->transform * prospect.from.value_or(prospect.transform);
    context->alpha *= clip.alpha();
    const Symbol& symbol = clip.symbol();
    if (symbol.mask)
        context->window = context->window.intersection(context->transform(*symbol.mask));

    std::vector<Sprite> list;
    for (const Placement& placement : symbol.placements) {
        if (!placement.isOn(prospect.frame)) continue;
        // A child that the frame keeps is drawn as it stands.
        const auto kept = std::ranges::find(clip.layers(), &placement, &Clip::Layer::placement);
        // Artwork layers have no clip, so they take the other branch even when the frame keeps
        // them.
        if (kept != clip.layers().end() && kept->clip) {
            addClip(*kept->clip, *context, list);
        } else {
            addPlacement(placement, prospect.frame, *context, list);
        }
    }
    // Children added by code come last, because layOut() puts them above the placed ones.
    for (const Clip::Layer& layer : clip.layers()) {
        if (!layer.placement) addClip(*layer.clip, *context, list);
    }
    return list;
}

std::vector<Sprite> displayList(const Clip& root, const Affine& toScreen) {
    Sprite context;
    // The root's own transform is not included here, since addClip() applies it.
    context.transform = context.destination = toScreen;
    context.window = toScreen(stageArea);
    std::vector<Sprite> list;
    addClip(root, context, list);
    return list;
}

}  // namespace pelloran
