#include "playtest/solvers/solvers.h"
#include "puzzles/tile_swap.h"

namespace pelloran {
namespace {

/// Brings a fitting piece to the place, from a later one. False if a tile is out of reach.
bool fill(Player& player, const TileSwapPlay& board, std::size_t place) {
    const std::vector<Clip*> tiles = board.tiles();
    for (std::size_t from = place; from < tiles.size(); ++from) {
        if (!board.accepts(place, tiles[from]->frame())) continue;
        return from == place ||
               (touchIfReachable(player, *tiles[place]) && touchIfReachable(player, *tiles[from]));
    }
    return false;
}

}  // namespace

bool workTiles(Player& player, const Puzzle& puzzle) {
    const auto* board = dynamic_cast<const TileSwapPlay*>(&puzzle);
    if (!board) return false;
    // A tile is exchanged with itself first, since the picture is only tested at a press.
    if (!board->remembered() && !touchIfReachable(player, *board->tiles().front())) return true;
    if (!touchIfReachable(player, *board->remembered())) return true;
    for (std::size_t place = 0; place < board->tiles().size(); ++place) {
        if (!fill(player, *board, place)) break;
    }
    return true;
}

}  // namespace pelloran
