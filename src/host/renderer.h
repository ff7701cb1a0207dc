#pragma once

#include "host/painting_cache.h"
#include "stage/prospect.h"

namespace pelloran {

/// Composes the stage from paintings made at the screen's own resolution.
///
/// A still picture is always sharp. While a clip changes size, the paintings at hand are stretched
/// and the sharp ones for where it will end are made in the background.
///
/// Unless it is to `waitForOutside`, no picture waits for artwork from outside: until that is
/// measured, it is not drawn, and until its painting is finished, what is at hand of it is
/// stretched, if anything is.
class Renderer {
public:
    explicit Renderer(SDL_Renderer* renderer, bool waitForOutside = false);

    /// Queues the whole picture; SDL draws it when it is presented or read.
    void draw(const Clip& root);
    /// Begins, nearest first, the paintings that these pictures would need, as far as the cache
    /// has room for them besides what is shown. They are painted once nothing is wanted now.
    void paintAhead(const std::vector<Prospect>& prospects);
    /// Turns some of what has been painted ahead into textures. Returns whether more is to come.
    bool workAhead();
    /// The player has touched: at the next picture, what is being painted ahead is given up, but
    /// for what that picture needs.
    void stopAhead() { stopping_ = true; }
    /// Whether what the last picture lacked from outside has come since, so that the picture is
    /// worth drawing again.
    bool outsideArrived() const { return cache_.outsideNews(); }
    /// Whether the last picture lacked anything from outside that is still to come.
    bool awaitingOutside() const { return cache_.awaitingOutside(); }

    /// How many paintings were still unfinished when the move that they were made for ended.
    int latePaintings() const { return latePaintings_; }
    /// How many paintings have been begun so far for a picture that was to be drawn at once.
    std::uint64_t paintingsBegun() const { return cache_.begunForFrames(); }
    /// The processor time that painting has taken so far.
    std::chrono::nanoseconds paintingTime() const { return cache_.paintingTime(); }
    /// For when the graphics device has lost its textures.
    void forgetPaintings() { cache_.clear(); }
    /// For when the game has come to rest: the heaps of the painting
    /// threads keep the memory of paintings that the cache has let go until they are asked for it.
    void rest() const;

    /// A pause at least this long counts as rest, in milliseconds.
    static constexpr int restingPause = 250;

private:
    /// What a sprite is drawn from: `detail`, where there is one and it reaches, and else `base`.
    struct Sources {
        const Painting* base = nullptr;
        const Painting* detail = nullptr;
    };

    /// A painting for a sprite laid at `transform`, which shows the part of it that is `seen`.
    struct Order {
        Rect needed;
        Painting::Subject subject;
    };

    Sources sourcesFor(const Sprite& sprite);
    Sources sourcesWhileScaling(const Sprite& sprite);
    /// The finished paintings that, stretched, cover the part of the sprite that is `needed`.
    Sources stretchedAtHand(const Sprite& sprite, const Rect& needed);
    /// Whether the picture waits for the artwork.
    bool waitsFor(const Artwork& artwork) const { return waitForOutside_ || !artwork.outside(); }
    /// The picture in hand needs the painting: it waits for it, or takes what it has.
    void expect(const Sprite& sprite, Painting* painting);
    /// What is at hand stands in for what is still to come from outside.
    void standIn(const Sprite& sprite, Sources& sources);
    Painting* paintingAt(const Sprite& sprite, const Affine& transform, const Rect& seen);
    std::optional<Order> orderFor(const Sprite& sprite, const Affine& transform,
                                  const Rect& seen) const;
    std::optional<Order> orderAhead(const Sprite& sprite);
    /// Puts what the prospect needs into the plan, if it fits in `room` packed bytes.
    bool planAhead(const Prospect& prospect, std::size_t& room, Painting::Form form);
    Rect extentOf(const Sprite& sprite, const Affine& linear) const;
    void compose(const Sprite& sprite, const Sources& sources);
    void drawWithin(const Rect& window, const Sprite& sprite, const Painting& painting);

    SDL_Renderer* renderer_;
    bool waitForOutside_;
    PaintingCache cache_;
    Affine toScreen_;
    std::size_t screenBytes_ = 0;  // of the whole picture
    std::size_t inSight_ = 0;      // what the paintings of the picture in hand will hold at most
    bool stopping_ = false;
    // The cache may let a painting go once a frame has ended, and another may then be made at its
    // address: so these hold addresses for the frame in hand only, and serials from one to the
    // next.
    std::vector<Painting*> awaited_;           // by the frame in hand
    std::vector<Painting*> arriving_;          // from outside, for it, not waited for
    std::vector<Painting*> background_;        // for the end of a move
    std::vector<std::uint64_t> begunEarlier_;  // the background of the frame before
    int latePaintings_ = 0;
};

}  // namespace pelloran
