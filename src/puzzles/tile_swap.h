#pragma once

#include <optional>
#include <string>
#include <vector>

#include "puzzles/puzzle.h"

namespace pelloran {

/// A picture cut into tiles, dealt at random, and put right by exchanging two tiles at a time.
struct TileSwap {
    /// The stem of the tiles' names. Until they are dealt they show the frames that they are drawn
    /// on.
    std::string tiles;
    /// The pieces are this frame and those after it, one for each tile.
    int firstFrame = 1;
    /// For each tile, the frames that are right there: several, where pieces look alike.
    std::vector<std::vector<int>> target;
    /// Worn by the first tile of a pair until the second is pressed.
    std::optional<Glow> mark{};
    /// Must hold at a press that leaves the picture right, be it the first of a pair or the second.
    Condition gate{};
    Result result;

    Names uses() const { return joined(namesOf(gate, "gate"), result.uses()); }

    void attach(Scene& scene, Clip& clip) const;
};

/// A tile swap in play.
class TileSwapPlay final : public Puzzle {
public:
    TileSwapPlay(Scene& scene, Clip& clip, const TileSwap& rules);

    std::vector<Clip*> tiles() const { return clip().series(rules_.tiles); }
    /// Whether the frame is right for the tile at this place, counted from 0.
    bool accepts(std::size_t place, int frame) const;
    /// The first tile of a pair, while the second is awaited.
    const Clip* remembered() const { return remembered_; }

private:
    void deal();
    void press(Clip& tile);
    bool isWhole() const;

    const TileSwap& rules_;
    Clip* remembered_ = nullptr;
};

}  // namespace pelloran
