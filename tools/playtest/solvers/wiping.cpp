/*
 * Wipes in one drag from the cloth to the dirt and beyond, and leaves the puzzle alone if there is
 * no cloth within reach.
 */
#include "puzzles/wiping.h"
#include "playtest/solvers/solvers.h"

namespace pelloran {

bool workWiping(Player& player, const Puzzle& puzzle) {
    const auto* wiping = dynamic_cast<const WipingPlay*>(&puzzle);
    if (!wiping) return false;
    const auto grip = wiping->cloth() ? player.reach(*wiping->cloth()) : std::nullopt;
    if (!grip) return true;
    const Point dirt = wiping->dirt().boundsOnStage().centre();
    player.press(*grip);
    player.move(dirt);
    // movesLeft is asked only now, after the drag to the dirt, so it reflects whatever that drag
    // has changed.
    player.move(dirt + Point{80, 0}, wiping->movesLeft());
    player.release();
    return true;
}

}  // namespace pelloran
