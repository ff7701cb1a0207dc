#include "host/painting_cache.h"

#include <algorithm>
#include <cmath>

namespace pelloran {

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
    return held.halo == fresh.halo && sameSizeAndAngle(held.linear, fresh.linear) &&
           held.region.contains(needed);
}

}  // namespace

void PaintingCache::meet(const std::vector<Sprite>& sprites) {
    std::erase_if(byArtwork_, [](const auto& shelf) { return shelf.second.artwork.expired(); });
    std::vector<std::future<Rect>> measures;
    for (const Sprite& sprite : sprites) {
        if (!sprite.artwork || byArtwork_.contains(sprite.artwork.get())) continue;
        byArtwork_[sprite.artwork.get()].artwork = sprite.artwork;
        measures.push_back(
            workers_.submit([artwork = sprite.artwork] { return artwork->bounds(); }));
    }
    for (auto& measure : measures) measure.get();
}

Painting& PaintingCache::obtain(const std::shared_ptr<const Artwork>& artwork, const Rect& needed,
                                const Painting::Subject& fresh) {
    Entry* entry = find(artwork, needed, fresh);
    if (!entry) {
        entry = &make(artwork, fresh, WorkerPool::Urgency::now);
        ++begunForFrames_;
    }
    entry->lastUsed = frame_;
    entry->plan = 0;
    entry->drawn = true;
    std::erase_if(byArtwork_.at(artwork.get()).wasted,
                  [&](const Painting::Subject& wasted) { return covers(wasted, fresh, needed); });
    return entry->painting;
}

std::vector<const Painting*> PaintingCache::atHand(const Sprite& sprite) {
    std::vector<const Painting*> ready;
    for (Entry& entry : byArtwork_.at(sprite.artwork.get()).entries) {
        if (!entry.painting.ready() || entry.painting.subject().halo != sprite.halo) continue;
        entry.lastUsed = frame_;
        ready.push_back(&entry.painting);
    }
    return ready;
}

std::size_t PaintingCache::bytesInSight() const {
    std::size_t bytes = 0;
    for (const auto& [artwork, shelf] : byArtwork_) {
        for (const Entry& entry : shelf.entries) {
            if (!entry.plan && entry.lastUsed + 1 == frame_)
                bytes += entry.painting.expectedBytes();
        }
    }
    return bytes;
}

std::size_t PaintingCache::costOf(const std::shared_ptr<const Artwork>& artwork, const Rect& needed,
                                  const Painting::Subject& fresh) {
    const Entry* entry = find(artwork, needed, fresh);
    if (!entry) return wastedBefore(artwork, needed, fresh) ? 0 : Painting::expectedBytes(fresh);
    const bool inSight = !entry->plan && entry->lastUsed + 1 == frame_;
    return inSight || entry->plan == plan_ ? 0 : entry->painting.expectedBytes();
}

void PaintingCache::plan(const std::shared_ptr<const Artwork>& artwork, const Rect& needed,
                         const Painting::Subject& fresh) {
    Entry* entry = find(artwork, needed, fresh);
    if (entry && !entry->plan && entry->lastUsed + 1 == frame_) return;  // in sight
    if (!entry && wastedBefore(artwork, needed, fresh)) return;
    if (!entry) entry = &make(artwork, fresh, WorkerPool::Urgency::later);
    entry->plan = plan_;
    entry->lastUsed = frame_;
}

void PaintingCache::endPlan() {
    remove([this](const Entry& entry) {
        return entry.plan && entry.plan != plan_ && !entry.painting.ready();
    });
    forEachEntry([this](Entry& entry) {
        if (entry.plan != plan_) entry.plan = 0;
    });
}

std::vector<Painting*> PaintingCache::planned() {
    std::vector<Painting*> ahead;
    forEachEntry([&](Entry& entry) {
        if (entry.plan) ahead.push_back(&entry.painting);
    });
    return ahead;
}

void PaintingCache::stopPlan() {
    remove([](const Entry& entry) { return entry.plan && !entry.painting.ready(); });
}

void PaintingCache::trim(std::size_t mostBytes) {
    mostBytes_ = mostBytes;
    letGo(mostBytes, frame_);
    ++frame_;
}

void PaintingCache::letGo(std::size_t mostBytes, std::uint64_t keptFrom) {
    std::vector<std::pair<std::uint64_t, std::size_t>> uses;
    std::size_t bytes = 0;
    forEachEntry([&](const Entry& entry) {
        bytes += entry.painting.expectedBytes();
        if (!entry.plan) uses.emplace_back(entry.lastUsed, entry.painting.expectedBytes());
    });
    std::uint64_t oldestKept = 0;
    if (bytes > mostBytes) std::ranges::sort(uses);
    for (auto use = uses.begin(); bytes > mostBytes && use != uses.end() && use->first < keptFrom;
         ++use) {
        bytes -= use->second;
        oldestKept = use->first + 1;
    }
    remove([&](const Entry& entry) { return !entry.plan && entry.lastUsed < oldestKept; }, true);
}

template <class Condition>
void PaintingCache::remove(Condition condition, bool forRoom) {
    for (auto& artworkAndShelf : byArtwork_) {
        Shelf& shelf = artworkAndShelf.second;
        shelf.entries.remove_if([&](const Entry& entry) {
            if (!condition(entry)) return false;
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
                                          WorkerPool::Urgency urgency) {
    std::list<Entry>& entries = byArtwork_.at(artwork.get()).entries;
    entries.push_back({Painting(workers_, artwork, fresh, ++begun_, urgency), frame_});
    return entries.back();
}

}  // namespace pelloran
