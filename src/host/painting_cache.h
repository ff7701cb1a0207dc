#pragma once

#include <limits>
#include <list>
#include <unordered_map>

#include "host/painting.h"
#include "stage/display_list.h"

namespace pelloran {

/// The paintings made so far, in two tiers: as textures, and packed. Those that have gone unused
/// longest give way to new ones: first their textures go, and then the painting.
///
/// Artwork from outside is measured and painted by threads of its own, as many as a package has
/// painters, so that the game's own never waits behind it.
class PaintingCache {
public:
    /// Unless frames are to `waitForOutside`, they do not wait for its measures.
    explicit PaintingCache(Painting::ColourOrder order = Painting::ColourOrder::argb,
                           bool waitForOutside = true)
        : order_(order), waitForOutside_(waitForOutside) {}

    /// Measures, side by side, the artwork in the list that has not been met before.
    void meet(const std::vector<Sprite>& sprites);
    /// Whether the artwork's bounds are known: those from outside may still be being measured.
    bool measured(const std::shared_ptr<const Artwork>& artwork);
    /// A painting that holds `needed`, ready or not, as textures. If there is none, one of `fresh`
    /// is begun; if it was packed, it is revived. Artwork from outside has one painting at most
    /// begun for frames at a time: while that is unfinished, it is given for any subject.
    Painting& obtain(const std::shared_ptr<const Artwork>& artwork, const Rect& needed,
                     const Painting::Subject& fresh);
    /// Whether something from outside that the last frame lacked has come since, to be drawn.
    bool outsideNews() const;
    /// Whether something from outside that the last frame lacked is still to come.
    bool awaitingOutside() const;
    /// The finished textures of a sprite's artwork, at whatever size. They count as used.
    std::vector<const Painting*> atHand(const Sprite& sprite);

    // Painting ahead, for pictures that may be wanted later. What is new is painted packed. Each
    // plan replaces the one before: what that wanted and this does not is given up if it is
    // unfinished, and otherwise is the first to give way.

    /// What the frame before used, in packed bytes.
    std::size_t packedInSight() const;
    void beginPlan() { ++plan_; }
    /// The packed bytes that putting a painting that holds `needed` into the plan would add.
    std::size_t costOf(const std::shared_ptr<const Artwork>& artwork, const Rect& needed,
                       const Painting::Subject& fresh);
    /// Puts one into the plan, to be made into `form`. A new one is painted once nothing is
    /// wanted now.
    void plan(const std::shared_ptr<const Artwork>& artwork, const Rect& needed,
              const Painting::Subject& fresh, Painting::Form form = Painting::Form::packed);
    void endPlan();
    /// What the plan holds that has not been drawn yet, finished or not.
    std::vector<Painting*> planned();
    /// Gives up what the plan holds that is neither drawn nor finished. What it wanted at hand and
    /// the frame did not use gives way at once, so that its textures are gone before the frame's.
    void stopPlan();

    /// Lets the paintings go that have gone unused longest, until the rest keep to the limits.
    /// What the frame before used, and what the plan holds, are kept.
    void makeRoom() { letGo(frame_ ? frame_ - 1 : 0); }
    /// Ends a frame, and sets the limits for the next: of the bytes of textures, and of those
    /// packed. What a frame uses is kept whatever the limits.
    void trim(std::size_t mostBytes,
              std::size_t mostPacked = std::numeric_limits<std::size_t>::max());
    void clear() { byArtwork_.clear(); }
    /// How many paintings have been begun for a frame, not ahead.
    std::uint64_t begunForFrames() const { return begunForFrames_; }
    /// The processor time that painting has taken so far.
    std::chrono::nanoseconds paintingTime() const { return workers_.busyTime(); }

private:
    struct Entry {
        Painting painting;
        std::uint64_t lastUsed;
        std::uint64_t plan = 0;  // the plan that wants it and that has not drawn it yet; 0 for none
        bool planAsTextures = false;  // and wants it at hand: otherwise it may be kept packed only
        bool drawn = false;
    };
    struct Shelf {
        std::weak_ptr<const Artwork> artwork;
        bool outside = false;
        std::future<Rect> measuring;  // until its bounds are known
        /// The frame that had the unfinished painting for another subject, and is owed its own.
        std::optional<std::uint64_t> owedTo;
        std::list<Entry> entries;
        /// What was painted ahead and let go before it was ever drawn: it is not painted ahead
        /// again until a frame has wanted it.
        std::vector<Painting::Subject> wasted;
    };

    Entry* find(const std::shared_ptr<const Artwork>& artwork, const Rect& needed,
                const Painting::Subject& fresh);
    bool wastedBefore(const std::shared_ptr<const Artwork>& artwork, const Rect& needed,
                      const Painting::Subject& fresh) const;
    Entry& make(const std::shared_ptr<const Artwork>& artwork, const Painting::Subject& fresh,
                WorkerPool::Urgency urgency, Painting::Form form = Painting::Form::textures);
    template <class Visit>
    void forEachEntry(Visit visit);
    template <class Visit>
    void forEachOutside(Visit visit) const;
    /// Whether the painting was begun for a frame and is still to be finished.
    static bool comingForFrames(const Entry& entry) {
        return entry.drawn && !entry.plan && !entry.painting.ready();
    }
    bool owedToLastFrame(const Shelf& shelf) const { return shelf.owedTo == frame_ - 1; }
    /// Painters are few and slow: what they were to paint for a frame is given up once the frame
    /// in hand wants it no more.
    void giveUpOutside();
    void letGo(std::uint64_t keptFrom);
    /// Of the entries that `counts`, the oldest use that is kept if those used before it go,
    /// but for those `held`, so that what the rest weigh keeps to `most`; or 0.
    template <class Counts, class Held, class Weight>
    std::uint64_t oldestKept(std::size_t most, std::uint64_t keptFrom, Counts counts, Held held,
                             Weight weight);
    /// Lets these entries go. If they go for want of room, those that were never drawn are
    /// remembered.
    template <class Condition>
    void remove(Condition condition, bool forRoom = false);

    Painting::ColourOrder order_;
    bool waitForOutside_;
    WorkerPool workers_;
    /// As many as a package has painter processes; a job in hand may take a painter's whole
    /// bound, and so the game does not wait for it as it ends.
    WorkerPool outside_{2, WorkerPool::AtEnd::leave};
    std::unordered_map<const Artwork*, Shelf> byArtwork_;
    std::uint64_t frame_ = 0;
    std::uint64_t begun_ = 0;  // paintings
    std::uint64_t plan_ = 0;
    std::uint64_t begunForFrames_ = 0;
    std::size_t mostBytes_ = std::numeric_limits<std::size_t>::max();
    std::size_t mostPacked_ = std::numeric_limits<std::size_t>::max();
};

/// Whether two transforms differ in nothing but their offsets.
bool sameSizeAndAngle(const Affine& one, const Affine& other);

}  // namespace pelloran
