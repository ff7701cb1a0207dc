#pragma once

#include <cstdint>
#include <deque>
#include <future>
#include <vector>

#include "host/sdl.h"
#include "host/worker_pool.h"
#include "stage/effects.h"
#include "stage/symbol.h"

namespace pelloran {

/// A region of one piece of artwork at one size and angle, as textures.
///
/// Workers paint it in bands, which they cut into tiles. Empty tiles cost neither memory nor time,
/// and opaque ones need no blending.
class Painting {
public:
    struct Subject {
        Affine linear;  ///< from the artwork to pixels, without an offset
        Rect region;    ///< in those pixels
        std::optional<Glow> halo;
        double haloScale = 1;  ///< pixels in a stage unit
    };

    /// `serial` tells this painting from any other that its maker has begun.
    Painting(WorkerPool& workers, const std::shared_ptr<const Artwork>& artwork,
             const Subject& subject, std::uint64_t serial,
             WorkerPool::Urgency urgency = WorkerPool::Urgency::now);

    const Subject& subject() const { return subject_; }
    std::uint64_t serial() const { return serial_; }
    bool ready() const { return bands_.empty() && painted_.empty(); }
    /// What its textures hold so far.
    std::size_t bytes() const { return bytes_; }
    /// What they will hold once it is finished, at most.
    std::size_t expectedBytes() const { return ready() ? bytes_ : expectedBytes(subject_); }
    static std::size_t expectedBytes(const Subject& subject);

    /// Turns tiles that are already painted into textures, as many as `allowance` has left.
    void uploadSome(SDL_Renderer* renderer, int& allowance);
    /// Waits for the rest.
    void finish(SDL_Renderer* renderer);
    /// `toScreen` may scale and move the painting's pixels, but not turn them.
    void draw(SDL_Renderer* renderer, const Affine& toScreen, double alpha) const;

    struct Tile {
        SDL_Rect area;  ///< without its border of one pixel, which smooths the seams when scaled
        bool opaque;
        std::vector<std::uint32_t> pixels;
        SdlPointer<SDL_Texture> texture;
    };

private:
    static int bandCount(const Subject& subject);
    void takeBand();
    void uploadTile(SDL_Renderer* renderer);

    std::shared_ptr<const Artwork> artwork_;
    Subject subject_;
    std::uint64_t serial_;
    // Held as long as the painting is: a band still queued once it has gone is not painted.
    std::shared_ptr<const bool> wanted_ = std::make_shared<const bool>(true);
    std::deque<std::future<std::vector<Tile>>> bands_;
    std::vector<Tile> painted_;
    std::vector<Tile> tiles_;
    std::size_t bytes_ = 0;
};

SDL_Rect nearestPixels(const Rect& rect);

}  // namespace pelloran
