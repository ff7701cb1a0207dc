#include "puzzles/light_grid.h"

#include "playtest/solvers/solvers.h"

namespace pelloran {

bool workLightGrid(Player& player, const Puzzle& puzzle) {
    const auto* grid = dynamic_cast<const LightGridPlay*>(&puzzle);
    if (!grid) return false;
    std::vector<std::shared_ptr<Clip>> cells;  // kept, as the grid may be solved half way
    for (Clip* cell : grid->answer()) cells.push_back(cell->shared_from_this());
    for (const auto& cell : cells) {
        if (!touchIfReachable(player, *cell)) continue;
        player.wait(100ms);
        // It goes out again if it broke off what had been begun.
        if (cell->frame() == LightGridPlay::dark) touchIfReachable(player, *cell);
    }
    return true;
}

}  // namespace pelloran
