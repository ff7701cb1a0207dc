/*
 * Deals shuffled frames to the tiles, then exchanges the frames of two tiles at each second press.
 * The tiles themselves never move, so a tile's index in the series is its place, and the picture
 * is whole when each place shows a frame it accepts.
 */
#include "puzzles/tile_swap.h"

#include <algorithm>
#include <utility>

#include "shell/mainclass.h"

namespace pelloran {

void TileSwap::attach(Scene& scene, Clip& clip) const {
    clip.attach<TileSwapPlay>(scene, clip, *this);
}

TileSwapPlay::TileSwapPlay(Scene& scene, Clip& clip, const TileSwap& rules)
    : Puzzle(scene, clip), rules_(rules) {
    wire(0ms, [this] { deal(); });
}

bool TileSwapPlay::accepts(std::size_t place, int frame) const {
    return std::ranges::count(rules_.target.at(place), frame) != 0;
}

void TileSwapPlay::deal() {
    const std::vector<Clip*> all = tiles();
    // Both ends are included: 9 tiles from frame 2 use frames 2 to 10.
    const int lastFrame = rules_.firstFrame + static_cast<int>(all.size()) - 1;
    const std::vector<int> genarr =
        randomNumber::generateRandom(rules_.firstFrame, lastFrame, scene().shell().random());
    for (std::size_t place = 0; Clip * tile : all) {
        tile->show(genarr[place++]);
        tile->on(Event::press, [this, tile] { press(*tile); });
    }
}

void TileSwapPlay::press(Clip& tile) {
    // Taking the remembered tile also clears it, so the next press begins a new pair. Pressing the
    // same tile twice exchanges it with itself, which only takes off its mark.
    if (Clip* first = std::exchange(remembered_, nullptr)) {
        first->setGlow(std::nullopt);
        const int piece = first->frame();
        first->show(tile.frame());
        tile.show(piece);
    } else {
        remembered_ = &tile;
        tile.setGlow(rules_.mark);
    }
    // Checked after either press of a pair, so a picture already right can be solved by a single
    // press once the gate holds.
    if (!isWhole() || !rules_.gate.holds(scene())) return;
    for (Clip* other : tiles()) other->disarm();
    succeed(rules_.result);
}

bool TileSwapPlay::isWhole() const {
    for (std::size_t place = 0; const Clip* tile : tiles()) {
        if (!accepts(place++, tile->frame())) return false;
    }
    return true;
}

}  // namespace pelloran
