#include "host/renderer.h"

#include <malloc.h>
#include <algorithm>
#include <cmath>
#include <string_view>

#include <fmt/core.h>

#include "drawing/pixels.h"
#include "host/line_drawing.h"
#include "stage/fault.h"

namespace pelloran {
namespace {

/// As textures, what is in sight and a little more.
constexpr std::size_t screensCached = 4;
/// Packed, the bytes of this many screens hold about thirty screens of art: all that a view with
/// many ways out may lead to, painted ahead, and what was seen last.
constexpr std::size_t screensPacked = 6;
/// The nearest of what may be wanted next is made into textures too, so that it is at hand at once.
constexpr std::size_t prospectsUploaded = 1;
/// What the paintings of one picture may hold together, as textures: artwork from outside the game
/// that would go past it is not painted, and its supplier is told. The game's own pictures hold
/// a few screens.
constexpr std::size_t screensInSight = 16;
/// A longer slide is painted as it goes.
constexpr double screensSwept = 6;
constexpr int uploadsPerFrame = 12;
/// Blocks of this many bytes or more are mapped for themselves: a band is, and so are a whole
/// tile's pixels and its texture.
constexpr int largeBlock = 128 * 1024;
/// Shrunk further than this, a painting shimmers.
constexpr double smallestStretch = 0.4;

Affine linearPart(const Affine& transform) {
    return transform.withOffset({});
}

/// A painting is laid on whole pixels, which keeps it sharp and lets it serve wherever it moves.
Point wholePixels(Point point) {
    return {std::round(point.x), std::round(point.y)};
}

/// The sprite's window, in the pixels of a painting laid at `transform`.
Rect windowFor(const Sprite& sprite, const Affine& transform) {
    return sprite.window.moved(wholePixels(transform.offset()) * -1).roundedOut();
}

/// For a sprite that keeps its size and angle: whatever a slide will bring into view, so that the
/// slide itself is smooth.
Rect toPaint(const Sprite& sprite) {
    const Rect seen = windowFor(sprite, sprite.transform);
    const Rect swept = seen.united(windowFor(sprite, sprite.destination));
    const bool near = swept.width * swept.height < screensSwept * seen.width * seen.height;
    return near ? swept : seen;
}

/// From a painting's pixels to the screen.
Affine stretchOf(const Sprite& sprite, const Painting& painting) {
    const Affine& painted = painting.subject().linear;
    if (sameSizeAndAngle(sprite.transform, painted))
        return Affine::translation(wholePixels(sprite.transform.offset()));
    return sprite.transform * painted.inverse();
}

/// The part of the sprite that is seen, on the screen.
Rect neededOf(const Sprite& sprite) {
    return sprite.transform(sprite.artwork->bounds()).intersection(sprite.window);
}

bool onlyScales(const Affine& transform) {
    return transform.a > 0 && transform.d > 0 &&
           std::abs(transform.b) + std::abs(transform.c) < 1e-6;
}

/// OpenGL keeps a colour as the bytes R, G, B, A, and its drivers turn any other order pixel by
/// pixel, which one without a GPU does slowly. SDL's software renderer blits cairo's own fastest.
Painting::ColourOrder colourOrderOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    const bool openGl = SDL_GetRendererInfo(renderer, &info) == 0 &&
                        std::string_view(info.name).starts_with("opengl");
    return openGl ? Painting::ColourOrder::abgr : Painting::ColourOrder::argb;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, bool waitForOutside)
    : renderer_(renderer),
      waitForOutside_(waitForOutside),
      cache_(colourOrderOf(renderer), waitForOutside) {
    // Bands, tiles and textures come and go by the hundred, on many threads. Freed, they go back to
    // the system at once: kept in the heaps, they would add tens of megabytes at the busiest.
    mallopt(M_MMAP_THRESHOLD, largeBlock);
}

void Renderer::draw(const Clip& root) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    toScreen_ = Affine::scaling(width / stageArea.width, height / stageArea.height);
    screenBytes_ = 4 * static_cast<std::size_t>(width * height);
    inSight_ = 0;
    const std::vector<Sprite> sprites = displayList(root, toScreen_);
    cache_.meet(sprites);

    awaited_.clear();
    arriving_.clear();
    background_.clear();
    std::vector<Sources> sources;
    for (const Sprite& sprite : sprites) sources.push_back(sourcesFor(sprite));
    if (std::exchange(stopping_, false)) cache_.stopPlan();
    int allowance = uploadsPerFrame;
    for (Painting* painting : awaited_) {
        // A move's last frame has its share of uploads like any other; late is what needs more.
        painting->uploadSome(renderer_, allowance);
        latePaintings_ +=
            !painting->ready() && std::ranges::count(begunEarlier_, painting->serial());
        painting->finish(renderer_);
    }
    for (Painting* painting : arriving_) painting->uploadSome(renderer_, allowance);
    for (std::size_t at = 0; at < sprites.size(); ++at) standIn(sprites[at], sources[at]);
    begunEarlier_.clear();
    for (Painting* painting : background_) {
        painting->uploadSome(renderer_, allowance);
        begunEarlier_.push_back(painting->serial());
    }

    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0x17, 0x13, 0x20, 0xFF);
    SDL_RenderClear(renderer_);
    for (std::size_t at = 0; at < sprites.size(); ++at) compose(sprites[at], sources[at]);
    cache_.trim(screensCached * screenBytes_, screensPacked * screenBytes_);
}

void Renderer::paintAhead(const std::vector<Prospect>& prospects) {
    const std::size_t mostPacked = screensPacked * screenBytes_;
    std::size_t room = mostPacked - std::min(mostPacked, cache_.packedInSight());
    cache_.beginPlan();
    // What does not fit whole is not worth beginning, nor what comes after it.
    for (std::size_t at = 0;
         at < prospects.size() &&
         planAhead(prospects[at], room,
                   at < prospectsUploaded ? Painting::Form::textures : Painting::Form::packed);) {
        ++at;
    }
    cache_.endPlan();
    cache_.makeRoom();
}

bool Renderer::planAhead(const Prospect& prospect, std::size_t& room, Painting::Form form) {
    const std::vector<Sprite> sprites = displayListAhead(prospect, toScreen_);
    cache_.meet(sprites);
    std::vector<std::pair<const Sprite*, Order>> orders;
    std::size_t cost = 0;
    for (const Sprite& sprite : sprites) {
        const auto order = orderAhead(sprite);
        if (!order) continue;
        orders.emplace_back(&sprite, *order);
        cost += cache_.costOf(sprite.artwork, order->needed, order->subject);
    }
    if (cost > room) return false;
    room -= cost;
    for (const auto& [sprite, order] : orders)
        cache_.plan(sprite->artwork, order.needed, order.subject, form);
    return true;
}

bool Renderer::workAhead() {
    int allowance = uploadsPerFrame;
    bool more = false;
    for (Painting* painting : cache_.planned()) {
        painting->uploadSome(renderer_, allowance);
        more |= !painting->ready();
    }
    return more;
}

void Renderer::rest() const {
    malloc_trim(0);
}

Renderer::Sources Renderer::sourcesFor(const Sprite& sprite) {
    if (!sprite.artwork || sprite.transform.magnification() == 0) return {};
    if (!cache_.measured(sprite.artwork)) return {};
    if (!sameSizeAndAngle(sprite.transform, sprite.destination)) return sourcesWhileScaling(sprite);

    Painting* painting = paintingAt(sprite, sprite.transform, toPaint(sprite));
    expect(sprite, painting);
    return {painting};
}

void Renderer::expect(const Sprite& sprite, Painting* painting) {
    if (painting) (waitsFor(*sprite.artwork) ? awaited_ : arriving_).push_back(painting);
}

/// A painting from outside may still be coming, or be one of another size that the painters are
/// busy with.
void Renderer::standIn(const Sprite& sprite, Sources& sources) {
    const Painting* base = sources.base;
    if (!base || waitsFor(*sprite.artwork)) return;
    if (!base->ready() || !onlyScales(stretchOf(sprite, *base)))
        sources = stretchedAtHand(sprite, neededOf(sprite));
}

Renderer::Sources Renderer::sourcesWhileScaling(const Sprite& sprite) {
    Painting* sharp = paintingAt(sprite, sprite.destination, windowFor(sprite, sprite.destination));
    if (sharp) background_.push_back(sharp);
    // One that was kept packed is made ready at once, to serve this very frame: else the frame
    // would wait for a painting of its own, and a short move would end before its uploads came.
    if (sharp && sharp->onlyUnpacking() && waitsFor(*sprite.artwork)) sharp->finish(renderer_);

    const Rect needed = neededOf(sprite);
    if (needed.empty()) return {};
    const Sources best = stretchedAtHand(sprite, needed);
    if (best.base) return best;
    const bool shrinking = sprite.destination.magnification() < sprite.transform.magnification();
    Painting* made =
        sharp && shrinking && onlyScales(stretchOf(sprite, *sharp))
            ? sharp
            : paintingAt(sprite, sprite.transform, windowFor(sprite, sprite.transform));
    expect(sprite, made);
    return {made};
}

Renderer::Sources Renderer::stretchedAtHand(const Sprite& sprite, const Rect& needed) {
    const auto stretch = [&](const Painting* painting) {
        return stretchOf(sprite, *painting).magnification();
    };
    const auto misfit = [&](const Painting* painting) {
        return std::abs(std::log(stretch(painting)));
    };
    Sources best;
    for (const Painting* painting : cache_.atHand(sprite)) {
        if (!onlyScales(stretchOf(sprite, *painting))) continue;
        const Rect reach = stretchOf(sprite, *painting)(painting->subject().region.grown(2));
        const Painting*& chosen = reach.contains(needed) ? best.base : best.detail;
        if (reach.overlaps(needed) && (!chosen || misfit(painting) < misfit(chosen)))
            chosen = painting;
    }
    if (!best.base) return {};
    if (best.detail &&
        (stretch(best.detail) < smallestStretch || stretch(best.detail) > stretch(best.base))) {
        best.detail = nullptr;
    }
    return best;
}

Painting* Renderer::paintingAt(const Sprite& sprite, const Affine& transform, const Rect& seen) {
    const auto order = orderFor(sprite, transform, seen);
    if (!order) return nullptr;
    const std::size_t bytes = Painting::expectedBytes(order->subject);
    const std::size_t most = screensInSight * screenBytes_;
    if (inSight_ + bytes > most &&
        sprite.artwork->absorb(
            Fault(fmt::format("the paintings in sight need more than {} MB", most >> 20)))) {
        return nullptr;
    }
    inSight_ += bytes;
    return &cache_.obtain(sprite.artwork, order->needed, order->subject);
}

/// What drawing the sprite will ask for first: while it grows or shrinks, that is where it ends.
std::optional<Renderer::Order> Renderer::orderAhead(const Sprite& sprite) {
    if (!sprite.artwork || sprite.transform.magnification() == 0 ||
        !cache_.measured(sprite.artwork)) {
        return std::nullopt;
    }
    if (sameSizeAndAngle(sprite.transform, sprite.destination))
        return orderFor(sprite, sprite.transform, toPaint(sprite));
    return orderFor(sprite, sprite.destination, windowFor(sprite, sprite.destination));
}

std::optional<Renderer::Order> Renderer::orderFor(const Sprite& sprite, const Affine& transform,
                                                  const Rect& seen) const {
    const Rect extent = extentOf(sprite, linearPart(transform));
    const Rect needed = extent.intersection(seen);
    if (needed.empty()) return std::nullopt;
    // Something small is painted whole, since it may be dragged or shown again elsewhere.
    const Rect screen = toScreen_(stageArea);
    const bool small = extent.width * extent.height * 8 < screen.width * screen.height;
    return Order{
        needed,
        {linearPart(transform), small ? extent : needed, sprite.halo, toScreen_.magnification()}};
}

Rect Renderer::extentOf(const Sprite& sprite, const Affine& linear) const {
    const Rect bounds = linear(sprite.artwork->bounds());
    if (bounds.empty()) return {};
    return bounds.grown(sprite.halo ? haloReach(*sprite.halo) * toScreen_.magnification() : 1)
        .roundedOut();
}

void Renderer::compose(const Sprite& sprite, const Sources& sources) {
    const Rect& all = sprite.window;
    if (sprite.canvas) {
        const SDL_Rect window = nearestPixels(all);
        SDL_RenderSetClipRect(renderer_, &window);
        return drawLines(renderer_, sprite);
    }
    if (!sources.base) return;
    if (!sources.detail) return drawWithin(all, sprite, *sources.base);

    const Rect hole =
        stretchOf(sprite, *sources.detail)(sources.detail->subject().region).intersection(all);
    drawWithin(hole, sprite, *sources.detail);
    for (const Rect& side : {Rect{all.x, all.y, all.width, hole.y - all.y},
                             Rect{all.x, hole.bottom(), all.width, all.bottom() - hole.bottom()},
                             Rect{all.x, hole.y, hole.x - all.x, hole.height},
                             Rect{hole.right(), hole.y, all.right() - hole.right(), hole.height}}) {
        drawWithin(side, sprite, *sources.base);
    }
}

void Renderer::drawWithin(const Rect& window, const Sprite& sprite, const Painting& painting) {
    const SDL_Rect pixels = nearestPixels(window);
    if (SDL_RectEmpty(&pixels)) return;
    SDL_RenderSetClipRect(renderer_, &pixels);
    painting.draw(renderer_, stretchOf(sprite, painting), sprite.alpha);
}

}  // namespace pelloran
