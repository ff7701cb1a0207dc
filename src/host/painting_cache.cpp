#include "host/painting_cache.h"

#include <algorithm>
#include <cmath>

namespace pelloran {

bool sameSizeAndAngle(const Affine& one, const Affine& other) {
    return std::abs(one.a - other.a) + std::abs(one.b - other.b) + std::abs(one.c - other.c) +
               std::abs(one.d - other.d) <
           1e-6;
}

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
    std::list<Entry>& entries = byArtwork_.at(artwork.get()).entries;
    auto found = std::ranges::find_if(entries, [&](const Entry& entry) {
        const Painting::Subject& held = entry.painting.subject();
        return held.halo == fresh.halo && sameSizeAndAngle(held.linear, fresh.linear) &&
               held.region.contains(needed);
    });
    if (found == entries.end())
        found = entries.insert(found, {Painting(workers_, artwork, fresh, ++begun_), 0});
    found->lastUsed = frame_;
    return found->painting;
}

std::vector<const Painting*> PaintingCache::atHand(const Sprite& sprite) {
    std::vector<const Painting*> ready;
    for (Entry& entry : byArtwork_.at(sprite.artwork.get()).entries) {
        if (!entry.painting.ready() || entry.painting.subject().halo != sprite.halo) continue;
        ready.push_back(&entry.painting);
    }
    return ready;
}

void PaintingCache::trim(std::size_t mostBytes) {
    std::vector<std::pair<std::uint64_t, std::size_t>> uses;
    std::size_t bytes = 0;
    for (const auto& [artwork, shelf] : byArtwork_) {
        for (const Entry& entry : shelf.entries) {
            uses.emplace_back(entry.lastUsed, entry.painting.bytes());
            bytes += entry.painting.bytes();
        }
    }
    std::uint64_t oldestKept = 0;
    if (bytes > mostBytes) std::ranges::sort(uses);
    for (auto use = uses.begin(); bytes > mostBytes && use->first < frame_; ++use) {
        bytes -= use->second;
        oldestKept = use->first + 1;
    }
    for (auto& [artwork, shelf] : byArtwork_) {
        shelf.entries.remove_if([&](const Entry& entry) { return entry.lastUsed < oldestKept; });
    }
    ++frame_;
}

}  // namespace pelloran
