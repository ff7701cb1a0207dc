/*
 * Keeps paintings on one shelf per artwork, so that a frame can reuse one whose halo, size and
 * angle match and whose region holds what is wanted. meet() opens the shelves and has to come
 * first: the lookups by artwork use at(), which throws where there is none. obtain() and atHand()
 * stamp what they give with frame_, and trim() ends the frame by raising it, so that between
 * frames the last one drawn is frame_ - 1. Painting ahead goes from beginPlan() through costOf()
 * and plan() to endPlan(), and marks entries with plan_ until obtain() draws them. letGo() reads
 * both marks to choose what gives way.
 */
#include "host/painting_cache.h"

#include <algorithm>
#include <cmath>

namespace pelloran {

// The four differences are added up before the comparison, so rounding errors share one allowance
// of 1e-6; offsets are left out, which lets a painting serve wherever its sprite moves.
bool sameSizeAndAngle(const Affine& one, const Affine& other) {
    return std::abs(one.a - other.a) + std::abs(one.b - other.b) + std::abs(one.c - other.c) +
               std::abs(one.d - other.d) <
           1e-6;
}

template <class Visit>
void PaintingCache::forEachEntry(Visit visit) {
    for (auto& [artwork, shelf] : byArtwork_) {
        for (Entry& entry : shelf.entries) visit(entry);
    }
}

namespace {

/// Whether a painting of `held` serves where one of `fresh` that holds `needed` is wanted.
bool covers(const Painting::Subject& held, const Painting::Subject& fresh, const Rect& needed) {
    // The region is held against `needed` and not against the region of `fresh`, so a painting
    // smaller than the one that would be begun still serves if it holds what is seen.
    return held.halo == fresh.halo && sameSizeAndAngle(held.linear, fresh.linear) &&
           held.region.contains(needed);
}

}  // namespace

void PaintingCache::meet(const std::vector<Sprite>& sprites) {
    // Shelves are keyed by bare address. A dead artwork's shelf has to go before the lookups
    // below, or new artwork allocated at the same address would be taken for one already met.
    std::erase_if(byArtwork_, [](const auto& shelf) { return shelf.second.artwork.expired(); });
    std::vector<std::future<Rect>> measures;
    for (const Sprite& sprite : sprites) {
        // Artwork that several sprites share is measured once, because the first of them has
        // already opened its shelf.
        if (!sprite.artwork || byArtwork_.contains(sprite.artwork.get())) continue;
        Shelf& shelf = byArtwork_[sprite.artwork.get()];
        shelf.artwork = sprite.artwork;
        shelf.outside = sprite.artwork->outside();
        if (sprite.artwork->measured()) continue;
        // Words that a script changes every frame are let go before their turn comes.
        auto measure =
            (shelf.outside ? outside_ : workers_).submit([artwork = std::weak_ptr(sprite.artwork)] {
                // The job holds no share in the artwork, so it may find it gone. The rectangle is
                // only a signal that measuring is done: neither meet() nor measured() keeps its
                // value.
                const auto alive = artwork.lock();
                return alive ? alive->bounds() : Rect{};
            });
        if (shelf.outside && !waitForOutside_) {
            shelf.measuring = std::move(measure);
        } else {
            measures.push_back(std::move(measure));
        }
    }
    // Waiting starts only after all are submitted, which is what lets them run side by side. An
    // exception from bounds() comes out here.
    for (auto& measure : measures) measure.get();
}

bool PaintingCache::measured(const std::shared_ptr<const Artwork>& artwork) {
    std::future<Rect>& measuring = byArtwork_.at(artwork.get()).measuring;
    // A wait of zero seconds only polls. get() leaves the future invalid, so later calls answer
    // true at once, as they do for artwork that never had a measure pending.
    if (measuring.valid() &&
        measuring.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        measuring.get();  // what it threw, as the game's own would
    }
    return !measuring.valid();
}

Painting& PaintingCache::obtain(const std::shared_ptr<const Artwork>& artwork, const Rect& needed,
                                const Painting::Subject& fresh) {
    Shelf& shelf = byArtwork_.at(artwork.get());
    Entry* entry = find(artwork, needed, fresh);
    const auto unfinished =
        shelf.outside ? std::ranges::find_if(shelf.entries, comingForFrames) : shelf.entries.end();
    // The frame gets the unfinished painting whatever its subject, and the debt is noted. If frame
    // 7 is owed, trim() moves on to 8 and outsideNews() reports it once nothing on the shelf is
    // still coming for frames. Stamping lastUsed keeps giveUpOutside() from dropping the painting
    // meanwhile.
    if (!entry && unfinished != shelf.entries.end()) {
        shelf.owedTo = frame_;
        unfinished->lastUsed = frame_;
        return unfinished->painting;
    }
    shelf.owedTo.reset();
    if (!entry) {
        entry = &make(artwork, fresh, WorkerPool::Urgency::now);
        ++begunForFrames_;
    } else if (entry->painting.form() == Painting::Form::packed) {
        entry->painting.revive();
    }
    entry->lastUsed = frame_;
    // From here on lastUsed alone keeps the entry: stopPlan() and endPlan() pass over it, even
    // unfinished, since it no longer belongs to a plan.
    entry->plan = 0;
    entry->planAsTextures = false;
    entry->drawn = true;
    std::erase_if(shelf.wasted,
                  [&](const Painting::Subject& wasted) { return covers(wasted, fresh, needed); });
    return entry->painting;
}

template <class Visit>
void PaintingCache::forEachOutside(Visit visit) const {
    for (const auto& [artwork, shelf] : byArtwork_) {
        if (shelf.outside) visit(shelf);
    }
}

// Meant for between frames, after trim(). It only polls, so a finished measure stays news until
// measured() collects it. Uses are compared as lastUsed + 1 == frame_, which cannot match before
// the first trim().
bool PaintingCache::outsideNews() const {
    bool news = false;
    forEachOutside([&](const Shelf& shelf) {
        news |= shelf.measuring.valid() &&
                shelf.measuring.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        news |= owedToLastFrame(shelf) && std::ranges::none_of(shelf.entries, comingForFrames);
        for (const Entry& entry : shelf.entries)
            news |= entry.lastUsed + 1 == frame_ && entry.painting.hasNews();
    });
    return news;
}

bool PaintingCache::awaitingOutside() const {
    bool awaiting = false;
    forEachOutside([&](const Shelf& shelf) {
        awaiting |= shelf.measuring.valid() || owedToLastFrame(shelf);
        for (const Entry& entry : shelf.entries)
            awaiting |= entry.lastUsed + 1 == frame_ && !entry.painting.ready();
    });
    return awaiting;
}

void PaintingCache::giveUpOutside() {
    for (auto& [artwork, shelf] : byArtwork_) {
        if (!shelf.outside) continue;
        // trim() calls this before it raises frame_, so an older stamp means that the frame just
        // drawn did not ask for the painting.
        shelf.entries.remove_if([this](const Entry& entry) {
            return !entry.plan && entry.lastUsed < frame_ && !entry.painting.ready();
        });
    }
}

std::vector<const Painting*> PaintingCache::atHand(const Sprite& sprite) {
    std::vector<const Painting*> ready;
    for (Entry& entry : byArtwork_.at(sprite.artwork.get()).entries) {
        const Painting& painting = entry.painting;
        // Size and region are not compared here: the caller gets paintings of any scale and has to
        // judge the stretch itself. Each one returned is stamped, even if the caller then draws
        // another.
        if (painting.form() == Painting::Form::packed || !painting.ready() ||
            painting.subject().halo != sprite.halo) {
            continue;
        }
        entry.lastUsed = frame_;
        ready.push_back(&entry.painting);
    }
    return ready;
}

std::size_t PaintingCache::packedInSight() const {
    std::size_t bytes = 0;
    for (const auto& [artwork, shelf] : byArtwork_) {
        for (const Entry& entry : shelf.entries) {
            // make() stamps paintings made ahead with the current frame too, so the stamp alone
            // does not prove that a frame used one; the plan must also be 0.
            if (!entry.plan && entry.lastUsed + 1 == frame_) bytes += entry.painting.packedBytes();
        }
    }
    return bytes;
}

// Follows the cases of plan(): what that would skip costs nothing, and neither does what
// packedInSight() has counted or this plan already holds. A picture wanted by two prospects is
// thus paid for by the first alone.
std::size_t PaintingCache::costOf(const std::shared_ptr<const Artwork>& artwork, const Rect& needed,
                                  const Painting::Subject& fresh) {
    const Entry* entry = find(artwork, needed, fresh);
    if (!entry)
        return wastedBefore(artwork, needed, fresh) ? 0 : Painting::expectedPackedBytes(fresh);
    const bool inSight = !entry->plan && entry->lastUsed + 1 == frame_;
    return inSight || entry->plan == plan_ ? 0 : entry->painting.packedBytes();
}

void PaintingCache::plan(const std::shared_ptr<const Artwork>& artwork, const Rect& needed,
                         const Painting::Subject& fresh, Painting::Form form) {
    Entry* entry = find(artwork, needed, fresh);
    if (entry && !entry->plan && entry->lastUsed + 1 == frame_) return;  // in sight
    if (!entry && wastedBefore(artwork, needed, fresh)) return;
    if (!entry) {
        entry = &make(artwork, fresh, WorkerPool::Urgency::later, form);
    } else if (form == Painting::Form::textures &&
               entry->painting.form() == Painting::Form::packed) {
        entry->painting.revive();
    }
    // Has to be worked out before entry->plan is overwritten. Within plan 5, a request for
    // textures followed by one for packed stays at hand; if plan 6 then asks for packed only, the
    // flag falls.
    entry->planAsTextures =
        (entry->plan == plan_ && entry->planAsTextures) || form == Painting::Form::textures;
    entry->plan = plan_;
}

void PaintingCache::endPlan() {
    // Removal comes before the marks are cleared, since they tell which entries were planned. With
    // plan_ at 3, an unfinished entry of plan 2 goes, a finished one drops to 0 and ages by
    // lastUsed, and those of plan 3 stay.
    remove([this](const Entry& entry) {
        return entry.plan && entry.plan != plan_ && !entry.painting.ready();
    });
    forEachEntry([this](Entry& entry) {
        if (entry.plan == plan_) return;
        entry.plan = 0;
        entry.planAsTextures = false;
    });
}

std::vector<Painting*> PaintingCache::planned() {
    std::vector<Painting*> ahead;
    forEachEntry([&](Entry& entry) {
        if (entry.plan) ahead.push_back(&entry.painting);
    });
    return ahead;
}

// Comes after the frame has obtained its paintings, so that those it took over from the plan are
// spared. Finished ones keep their plan number and so stay packed; only their claim to textures
// ends.
void PaintingCache::stopPlan() {
    remove([](const Entry& entry) { return entry.plan && !entry.painting.ready(); });
    forEachEntry([](Entry& entry) { entry.planAsTextures = false; });
    letGo(frame_);
}

// The frame number rises last, because both calls before it take frame_ to be the frame just
// drawn. The limits are stored for makeRoom() and stopPlan(), which evict between calls.
void PaintingCache::trim(std::size_t mostBytes, std::size_t mostPacked) {
    mostBytes_ = mostBytes;
    mostPacked_ = mostPacked;
    giveUpOutside();
    letGo(frame_);
    ++frame_;
}

void PaintingCache::letGo(std::uint64_t keptFrom) {
    const auto textured = [](const Entry& entry) {
        return entry.painting.form() == Painting::Form::textures;
    };
    const auto wantedAtHand = [](const Entry& entry) { return entry.planAsTextures; };
    // Textures wanted at hand count towards the total but cannot be released, so the others give
    // way sooner for them.
    const std::uint64_t texturesFrom =
        oldestKept(mostBytes_, keptFrom, textured, wantedAtHand,
                   [](const Entry& entry) { return entry.painting.expectedBytes(); });
    // A painting that is not ready has nothing packed to keep yet.
    remove(
        [&](const Entry& entry) {
            return !entry.plan && textured(entry) && entry.lastUsed < texturesFrom &&
                   !entry.painting.ready();
        },
        true);
    // One whose last tiles are still being packed keeps its textures a little longer.
    forEachEntry([&](Entry& entry) {
        // Without the packed copy there would be nothing to revive the painting from, so packed()
        // is asked first.
        if (!wantedAtHand(entry) && textured(entry) && entry.lastUsed < texturesFrom &&
            entry.painting.packed()) {
            entry.painting.letTexturesGo();
        }
    });
    const auto planned = [](const Entry& entry) { return entry.plan != 0; };
    // This tier weighs every entry, those with textures included, as they have packed bytes as
    // well.
    const std::uint64_t packedFrom = oldestKept(
        mostPacked_, keptFrom, [](const Entry& /*entry*/) { return true; }, planned,
        [](const Entry& entry) { return entry.painting.packedBytes(); });
    remove([&](const Entry& entry) { return !planned(entry) && entry.lastUsed < packedFrom; },
           true);
}

// Gives a cut-off frame, not a list. With uses (3, 40), (5, 20), (5, 30) and (8, 50), a limit of
// 80 and keptFrom 8, the total falls from 140 to 100 to 80 and the answer is 6. The second entry
// of frame 5 then goes too, as uses of one frame share their fate. Held entries and uses from
// keptFrom on may leave the total above the limit.
template <class Counts, class Held, class Weight>
std::uint64_t PaintingCache::oldestKept(std::size_t most, std::uint64_t keptFrom, Counts counts,
                                        Held held, Weight weight) {
    std::vector<std::pair<std::uint64_t, std::size_t>> uses;
    std::size_t bytes = 0;
    forEachEntry([&](const Entry& entry) {
        if (!counts(entry)) return;
        bytes += weight(entry);
        if (!held(entry)) uses.emplace_back(entry.lastUsed, weight(entry));
    });
    std::uint64_t oldest = 0;
    if (bytes > most) std::ranges::sort(uses);
    for (auto use = uses.begin(); bytes > most && use != uses.end() && use->first < keptFrom;
         ++use) {
        bytes -= use->second;
        oldest = use->first + 1;
    }
    return oldest;
}

template <class Condition>
void PaintingCache::remove(Condition condition, bool forRoom) {
    for (auto& artworkAndShelf : byArtwork_) {
        Shelf& shelf = artworkAndShelf.second;
        shelf.entries.remove_if([&](const Entry& entry) {
            if (!condition(entry)) return false;
            // Remembering the subject keeps the next plan from painting the same thing again only
            // to lose it again for want of room.
            if (forRoom && !entry.drawn) shelf.wasted.push_back(entry.painting.subject());
            return true;
        });
    }
}

bool PaintingCache::wastedBefore(const std::shared_ptr<const Artwork>& artwork, const Rect& needed,
                                 const Painting::Subject& fresh) const {
    return std::ranges::any_of(
        byArtwork_.at(artwork.get()).wasted,
        [&](const Painting::Subject& wasted) { return covers(wasted, fresh, needed); });
}

// Returns the first match in the order of making, which may be unfinished or packed; callers check
// its state.
PaintingCache::Entry* PaintingCache::find(const std::shared_ptr<const Artwork>& artwork,
                                          const Rect& needed, const Painting::Subject& fresh) {
    std::list<Entry>& entries = byArtwork_.at(artwork.get()).entries;
    auto found = std::ranges::find_if(entries, [&](const Entry& entry) {
        return covers(entry.painting.subject(), fresh, needed);
    });
    return found == entries.end() ? nullptr : &*found;
}

PaintingCache::Entry& PaintingCache::make(const std::shared_ptr<const Artwork>& artwork,
                                          const Painting::Subject& fresh,
                                          WorkerPool::Urgency urgency, Painting::Form form) {
    Shelf& shelf = byArtwork_.at(artwork.get());
    // A list leaves its other entries where they are, so Painting pointers handed out earlier in
    // the frame stay valid. Serials start at 1 and are not reused, so a painting can be recognised
    // by number even after it is gone.
    shelf.entries.push_back({Painting(shelf.outside ? outside_ : workers_, artwork, fresh, ++begun_,
                                      urgency, form, order_),
                             frame_});
    return shelf.entries.back();
}

}  // namespace pelloran
