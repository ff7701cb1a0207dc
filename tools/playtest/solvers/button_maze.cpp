/*
 * Works a button maze by asking it afresh for the next button after each touch, until it names
 * none or one cannot be reached.
 */
#include "puzzles/button_maze.h"

#include "playtest/solvers/solvers.h"

namespace pelloran {

bool workButtonMaze(Player& player, const Puzzle& puzzle) {
    const auto* maze = dynamic_cast<const ButtonMazePlay*>(&puzzle);
    if (!maze) return false;
    while (const Clip* button = maze->wayOn()) {
        if (!touchIfReachable(player, *button)) break;
    }
    return true;
}

}  // namespace pelloran
