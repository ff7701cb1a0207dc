/*
 * Draws the pattern in one stroke, from a press on the first dot through the centre of each dot in
 * order.
 */
#include "puzzles/unlock_pattern.h"

#include "playtest/solvers/solvers.h"

namespace pelloran {

bool workUnlockPattern(Player& player, const Puzzle& puzzle) {
    const auto* lock = dynamic_cast<const UnlockPatternPlay*>(&puzzle);
    if (!lock) return false;
    const std::vector<Clip*> dots = lock->pattern();
    if (const auto start = player.reach(*dots.front())) {
        player.press(*start);
        // The first dot is in the list too, so the stroke passes its centre wherever the press
        // landed.
        for (const Clip* dot : dots) player.move(dot->boundsOnStage().centre(), 3);
        player.release();
    }
    return true;
}

}  // namespace pelloran
