#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <future>
#include <vector>

#include "host/sdl.h"
#include "host/worker_pool.h"
#include "stage/effects.h"
#include "stage/symbol.h"

namespace pelloran {

/// A region of one piece of artwork at one size and angle, as textures or packed.
///
/// Workers paint it in bands, which they cut into tiles, and pack each tile. Empty tiles cost
/// neither memory nor time, and opaque ones need no blending. Its packed tiles last as long as it
/// does, so that once its textures have been let go, it can have them again without being painted.
class Painting {
public:
    struct Subject {
        Affine linear;  ///< from the artwork to pixels, without an offset
        Rect region;    ///< in those pixels
        std::optional<Glow> halo;
        double haloScale = 1;  ///< pixels in a stage unit
    };
    /// What it is made into: textures to draw, or packed tiles only, for later.
    enum class Form { textures, packed };
    /// The order of the colours in the words of its textures: the one that cairo paints in, or
    /// the one that OpenGL keeps.
    enum class ColourOrder : Uint32 {
        argb = SDL_PIXELFORMAT_ARGB8888,
        abgr = SDL_PIXELFORMAT_ABGR8888
    };

    /// `serial` tells this painting from any other that its maker has begun.
    Painting(WorkerPool& workers, const std::shared_ptr<const Artwork>& artwork,
             const Subject& subject, std::uint64_t serial,
             WorkerPool::Urgency urgency = WorkerPool::Urgency::now, Form form = Form::textures,
             ColourOrder order = ColourOrder::argb);

    const Subject& subject() const { return subject_; }
    std::uint64_t serial() const { return serial_; }
    Form form() const { return progress_->keepPixels ? Form::textures : Form::packed; }
    /// Whether all of it is in its form.
    bool ready() const { return bands_.empty() && painted_.empty(); }
    /// Whether, to be ready, it need only be unpacked or uploaded, which takes a few milliseconds.
    bool onlyUnpacking() const { return !ready() && bandsToPaint_ == 0; }
    /// Whether more of it can be taken or uploaded at once than was so far.
    bool hasNews() const;
    /// What its textures hold so far.
    std::size_t bytes() const { return bytes_; }
    /// What they will hold once it is finished, at most.
    std::size_t expectedBytes() const { return ready() ? bytes_ : expectedBytes(subject_); }
    static std::size_t expectedBytes(const Subject& subject);
    /// Whether all its tiles are packed: those of textures are, only some time after they are
    /// uploaded.
    bool packed() const { return ready() && progress_->packing == 0; }
    /// What its packed tiles hold, or are expected to once they are all packed.
    std::size_t packedBytes() const;
    static std::size_t expectedPackedBytes(const Subject& subject);

    /// Turns tiles that are already painted into textures, as many as `allowance` has left. In
    /// the packed form, only takes them.
    void uploadSome(SDL_Renderer* renderer, int& allowance);
    /// Waits for the rest.
    void finish(SDL_Renderer* renderer);
    /// `toScreen` may scale and move the painting's pixels, but not turn them.
    void draw(SDL_Renderer* renderer, const Affine& toScreen, double alpha) const;
    /// Keeps only the packed tiles of a painting that is ready; it waits for those still to pack.
    void letTexturesGo();
    /// Makes textures again: the packed tiles are unpacked by workers, as jobs wanted now.
    void revive();

    struct Tile {
        SDL_Rect area;  ///< without its border of one pixel, which smooths the seams when scaled
        bool opaque;
        std::vector<std::byte> packed;
        std::future<std::vector<std::byte>> packing;  ///< of a texture, until it is packed
        std::vector<std::uint32_t> pixels;            ///< until they are uploaded
        SdlPointer<SDL_Texture> texture;
    };
    /// Shared with the jobs of its tiles. While a job waits, the painting may go, or change form.
    struct Progress {
        std::atomic<bool> keepPixels;  ///< whether it is in the form of textures
        std::atomic<std::size_t> packedBytes = 0;
        std::atomic<int> packing = 0;  ///< tiles of textures that are still to be packed
    };

private:
    static int bandCount(const Subject& subject);
    void takeBand();
    void unpackLater(std::vector<Tile> tiles);
    void uploadTile(SDL_Renderer* renderer);

    WorkerPool* workers_;
    // Not held: a painting that is kept packed must not keep a level's drawings once it has ended.
    std::weak_ptr<const Artwork> artwork_;
    Subject subject_;
    std::uint64_t serial_;
    ColourOrder order_;
    // Held as long as the painting is: a job still queued once it has gone is not done.
    std::shared_ptr<Progress> progress_;
    std::deque<std::future<std::vector<Tile>>> bands_;  // being painted, and then unpacked
    std::size_t bandsToPaint_ = 0;                      // the first of them
    std::vector<Tile> painted_;                         // with pixels, for textures
    std::vector<Tile> tiles_;
    std::size_t bytes_ = 0;
};

SDL_Rect nearestPixels(const Rect& rect);

}  // namespace pelloran
