#include "puzzles/button_sequence.h"

#include "playtest/solvers/solvers.h"

namespace pelloran {

bool workButtonSequence(Player& player, const Puzzle& puzzle) {
    const auto* lock = dynamic_cast<const ButtonSequencePlay*>(&puzzle);
    if (!lock) return false;
    // If a sequence had been begun, the first round only breaks it off.
    for (int round = 0; round < 2 && lock->clip().onDisplay(); ++round) {
        for (const Clip* button : lock->buttons()) {
            if (!touchIfReachable(player, *button)) return true;
        }
    }
    return true;
}

}  // namespace pelloran
