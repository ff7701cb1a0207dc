#include "stage/display_list.h"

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
            addArtwork(context, layer.placement->artwork, layer.placement->transform, list);
        }
    }
    if (clip.lettering()) addArtwork(context, clip.lettering(), {}, list);
}

void addClip(const Clip& clip, Sprite context, std::vector<Sprite>& list) {
    if (!clip.visible() || clip.alpha() <= 0) return;
    context.transform = context.transform * clip.transform();
    context.destination = context.destination * clip.destination();
    context.alpha *= clip.alpha();
    if (const auto& mask = clip.symbol().mask) {
        context.window = context.window.intersection(context.transform(*mask));
    }
    if (clip.glow() && !context.halo) {
        Sprite behind = context;
        behind.halo = clip.glow();
        addLayers(clip, behind, list);
    }
    addLayers(clip, context, list);
    if (!clip.canvas().lines().empty() && !context.halo) {
        context.canvas = &clip.canvas();
        list.push_back(std::move(context));
    }
}

}  // namespace

std::vector<Sprite> displayList(const Clip& root, const Affine& toScreen) {
    Sprite context;
    context.transform = context.destination = toScreen;
    context.window = toScreen(stageArea);
    std::vector<Sprite> list;
    addClip(root, context, list);
    return list;
}

}  // namespace pelloran
