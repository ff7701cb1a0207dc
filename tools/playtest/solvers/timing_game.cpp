#include "puzzles/timing_game.h"

#include "playtest/solvers/solvers.h"

namespace pelloran {

bool workTimingGame(Player& player, const Puzzle& puzzle) {
    const auto* game = dynamic_cast<const TimingGamePlay*>(&puzzle);
    if (!game) return false;
    const auto car = game->car().shared_from_this();
    // Watches the car, and touches it whenever it stands still.
    for (int touches = 0; touches < 12 && car->onDisplay();) {
        const int before = car->frame();
        player.wait(200ms);
        if (car->frame() != before) continue;
        if (!touchIfReachable(player, *car)) break;
        ++touches;
    }
    return true;
}

}  // namespace pelloran
