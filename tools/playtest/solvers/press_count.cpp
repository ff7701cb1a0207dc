/*
 * Touches the buttons that the lock lists as remaining, in their order, and stops at the first
 * that is out of reach.
 */
#include "playtest/solvers/solvers.h"
#include "puzzles/press_count_lock.h"

namespace pelloran {

bool workPressCount(Player& player, const Puzzle& puzzle) {
    const auto* lock = dynamic_cast<const PressCountLockPlay*>(&puzzle);
    if (!lock) return false;
    for (const Clip* button : lock->remaining()) {
        if (!touchIfReachable(player, *button)) break;
    }
    return true;
}

}  // namespace pelloran
