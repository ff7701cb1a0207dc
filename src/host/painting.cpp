#include "host/painting.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "drawing/pixels.h"
#include "host/packing.h"

namespace pelloran {
namespace {

/// With its border, a whole tile's row comes to a multiple of 64 bytes, to which the driver rounds
/// the rows of a texture.
constexpr int tileSize = 190;
/// The art packs to a tenth of what its tiles may hold, or less: most of its tiles are uniform in
/// large parts, or are not filled.
constexpr std::size_t packedShare = 10;
/// Unpacked together, so that a painting's tiles are spread over the workers.
constexpr std::size_t tilesUnpackedTogether = 4;

std::size_t pixelsWithBorder(const SDL_Rect& area) {
    return (static_cast<std::size_t>(area.w) + 2) * (static_cast<std::size_t>(area.h) + 2);
}

/// The smallest part of `within` that holds all its pixels that can be seen.
SDL_Rect inkedPart(const Pixels& pixels, const SDL_Rect& within) {
    SDL_Rect ink{};
    for (int y = within.y; y < within.y + within.h; ++y) {
        const std::uint32_t* row = pixels.data + static_cast<std::ptrdiff_t>(y) * pixels.width;
        int left = within.x;
        int right = within.x + within.w;
        while (left < right && row[left] == 0) ++left;
        while (left < right && row[right - 1] == 0) --right;
        const SDL_Rect line{left, y, right - left, 1};
        SDL_UnionRect(&ink, &line, &ink);
    }
    return ink;
}

Painting::Tile cutTile(const Pixels& band, const SDL_Rect& area, SDL_Point bandOrigin,
                       Painting::ColourOrder order, Painting::Progress& progress) {
    Painting::Tile tile{
        {area.x + bandOrigin.x, area.y + bandOrigin.y, area.w, area.h}, false, {}, {}, {}, {}};
    tile.pixels.reserve(pixelsWithBorder(area));
    for (int y = area.y - 1; y <= area.y + area.h; ++y) {
        const std::uint32_t* row = band.data + static_cast<std::ptrdiff_t>(y) * band.width + area.x;
        tile.pixels.insert(tile.pixels.end(), row - 1, row + area.w + 1);
    }
    const Pixels pixels{tile.pixels.data(), area.w + 2, area.h + 2};
    tile.opaque = isOpaque(pixels);
    if (!tile.opaque) unpremultiply(pixels);
    if (order == Painting::ColourOrder::abgr) swapRedAndBlue(pixels);
    // A tile that is to be a texture at once is packed once it has been uploaded.
    if (!progress.keepPixels) {
        tile.packed = pack(tile.pixels);
        progress.packedBytes += tile.packed.size();
        tile.pixels = std::vector<std::uint32_t>();
    }
    return tile;
}

std::vector<Painting::Tile> paintBand(const Artwork& artwork, const Painting::Subject& subject,
                                      const SDL_Rect& area, Painting::ColourOrder order,
                                      Painting::Progress& progress) {
    const SDL_Point origin{area.x - 1, area.y - 1};
    std::vector<std::uint32_t> buffer(pixelsWithBorder(area));
    const Pixels band{buffer.data(), area.w + 2, area.h + 2};
    artwork.paint(subject.linear.withOffset({-1.0 * origin.x, -1.0 * origin.y}), band);
    if (subject.halo) makeHalo(band, *subject.halo, subject.haloScale);

    std::vector<Painting::Tile> tiles;
    for (int x = 0; x < area.w; x += tileSize) {
        const SDL_Rect ink = inkedPart(band, {x + 1, 1, std::min(tileSize, area.w - x), area.h});
        if (!SDL_RectEmpty(&ink)) tiles.push_back(cutTile(band, ink, origin, order, progress));
    }
    return tiles;
}

/// Pixel for pixel there is nothing to smooth, and a renderer without a GPU is much faster so.
void setSmooth(SDL_Texture* texture, bool smooth) {
    const SDL_ScaleMode wanted = smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    SDL_ScaleMode present{};
    SDL_GetTextureScaleMode(texture, &present);
    if (present != wanted) SDL_SetTextureScaleMode(texture, wanted);
}

}  // namespace

SDL_Rect nearestPixels(const Rect& rect) {
    const auto nearest = [](double value) { return static_cast<int>(std::floor(value + 0.5)); };
    const SDL_Point corner{nearest(rect.x), nearest(rect.y)};
    return {corner.x, corner.y, nearest(rect.right()) - corner.x,
            nearest(rect.bottom()) - corner.y};
}

Painting::Painting(WorkerPool& workers, const std::shared_ptr<const Artwork>& artwork,
                   const Subject& subject, std::uint64_t serial, WorkerPool::Urgency urgency,
                   Form form, ColourOrder order)
    : workers_(&workers),
      artwork_(artwork),
      subject_(subject),
      serial_(serial),
      order_(order),
      progress_(std::make_shared<Progress>()) {
    progress_->keepPixels = form == Form::textures;
    const SDL_Rect all = nearestPixels(subject.region);
    const int count = bandCount(subject);
    bandsToPaint_ = static_cast<std::size_t>(count);
    for (int band = 0; band < count; ++band) {
        const int top = all.h * band / count;
        const SDL_Rect area{all.x, all.y + top, all.w, all.h * (band + 1) / count - top};
        bands_.push_back(workers.submit(
            [artwork, subject, area, order, wanted = std::weak_ptr(progress_)] {
                const std::shared_ptr<Progress> progress = wanted.lock();
                return progress ? paintBand(*artwork, subject, area, order, *progress)
                                : std::vector<Tile>{};
            },
            urgency));
    }
}

/// Each tile, however little of it is inked, at most fills its column of its band.
std::size_t Painting::expectedBytes(const Subject& subject) {
    const SDL_Rect all = nearestPixels(subject.region);
    const int columns = (all.w + tileSize - 1) / tileSize;
    const SDL_Rect bordered{0, 0, all.w + 2 * (columns - 1), all.h + 2 * (bandCount(subject) - 1)};
    return pixelsWithBorder(bordered) * 4;
}

std::size_t Painting::packedBytes() const {
    return packed() ? progress_->packedBytes.load() : expectedPackedBytes(subject_);
}

std::size_t Painting::expectedPackedBytes(const Subject& subject) {
    return expectedBytes(subject) / packedShare;
}

/// A halo is blurred as a whole; anything else in bands of even height.
int Painting::bandCount(const Subject& subject) {
    return subject.halo ? 1 : (nearestPixels(subject.region).h + tileSize - 1) / tileSize;
}

void Painting::uploadSome(SDL_Renderer* renderer, int& allowance) {
    while (allowance > 0 && !ready()) {
        if (!painted_.empty()) {
            uploadTile(renderer);
            --allowance;
        } else if (bands_.front().wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            takeBand();
        } else {
            return;
        }
    }
}

bool Painting::hasNews() const {
    return !painted_.empty() ||
           (!bands_.empty() &&
            bands_.front().wait_for(std::chrono::seconds(0)) == std::future_status::ready);
}

void Painting::finish(SDL_Renderer* renderer) {
    while (!ready()) {
        if (painted_.empty()) {
            takeBand();
        } else {
            uploadTile(renderer);
        }
    }
}

void Painting::draw(SDL_Renderer* renderer, const Affine& toScreen, double alpha) const {
    SDL_Rect window{};
    SDL_RenderGetClipRect(renderer, &window);
    for (const Tile& tile : tiles_) {
        const auto& [x, y, width, height] = tile.area;
        const SDL_Rect to =
            nearestPixels(toScreen(Rect{1.0 * x, 1.0 * y, 1.0 * width, 1.0 * height}));
        if (!SDL_HasIntersection(&to, &window)) continue;
        const SDL_Rect from{1, 1, width, height};
        SDL_Texture* texture = tile.texture.get();
        setSmooth(texture, to.w != width || to.h != height);
        SDL_SetTextureBlendMode(
            texture, tile.opaque && alpha >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureAlphaMod(texture,
                               static_cast<Uint8>(std::lround(255 * std::min(alpha, 1.0))));
        SDL_RenderCopy(renderer, texture, &from, &to);
    }
}

void Painting::letTexturesGo() {
    progress_->keepPixels = false;
    for (Tile& tile : tiles_) {
        if (tile.packing.valid()) tile.packed = tile.packing.get();
        tile.texture.reset();
    }
    bytes_ = 0;
}

void Painting::revive() {
    progress_->keepPixels = true;
    std::vector<Tile> packed = std::exchange(tiles_, {});
    for (auto group = packed.begin(); group != packed.end();) {
        const auto end =
            group + std::min<std::ptrdiff_t>(tilesUnpackedTogether, packed.end() - group);
        unpackLater({std::make_move_iterator(group), std::make_move_iterator(end)});
        group = end;
    }
}

/// A band that could not be painted stays empty, if whoever supplied the artwork takes care of it,
/// or if the artwork is gone.
/// Tiles that were packed only, while a painting was still to be packed, are unpacked if it is to
/// be textures now.
void Painting::takeBand() {
    std::future<std::vector<Tile>> band = std::move(bands_.front());
    bands_.pop_front();
    if (bandsToPaint_ > 0) --bandsToPaint_;
    std::vector<Tile> tiles;
    try {
        tiles = band.get();
    } catch (const std::exception& error) {
        const std::shared_ptr<const Artwork> artwork = artwork_.lock();
        if (artwork && !artwork->absorb(error)) throw;
    }
    std::vector<Tile> packedOnly;
    for (Tile& tile : tiles) {
        if (form() == Form::packed) {
            tile.pixels = std::vector<std::uint32_t>();
            tiles_.push_back(std::move(tile));
        } else {
            (tile.pixels.empty() ? packedOnly : painted_).push_back(std::move(tile));
        }
    }
    if (!packedOnly.empty()) unpackLater(std::move(packedOnly));
}

void Painting::unpackLater(std::vector<Tile> tiles) {
    bands_.push_back(
        workers_->submit([tiles = std::move(tiles), wanted = std::weak_ptr(progress_)]() mutable {
            if (wanted.expired()) return std::vector<Tile>{};
            for (Tile& tile : tiles) tile.pixels = unpack(tile.packed, pixelsWithBorder(tile.area));
            return std::move(tiles);
        }));
}

void Painting::uploadTile(SDL_Renderer* renderer) {
    Tile& tile = tiles_.emplace_back(std::move(painted_.back()));
    painted_.pop_back();
    std::vector<std::uint32_t> pixels = std::move(tile.pixels);
    const int width = tile.area.w + 2;
    tile.texture = owned(SDL_CreateTexture(renderer, static_cast<Uint32>(order_),
                                           SDL_TEXTUREACCESS_STATIC, width, tile.area.h + 2),
                         "a texture");
    SDL_UpdateTexture(tile.texture.get(), nullptr, pixels.data(), width * 4);
    bytes_ += pixels.size() * 4;
    if (!tile.packed.empty()) return;
    // Wanted now, after the bands that the picture in hand is waiting for.
    ++progress_->packing;
    tile.packing =
        workers_->submit([pixels = std::move(pixels), wanted = std::weak_ptr(progress_)] {
            const auto progress = wanted.lock();
            if (!progress) return std::vector<std::byte>{};
            std::vector<std::byte> packed = pack(pixels);
            progress->packedBytes += packed.size();
            --progress->packing;
            return packed;
        });
}

}  // namespace pelloran
