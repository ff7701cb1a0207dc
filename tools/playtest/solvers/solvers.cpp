/*
 * Finds the solver for a puzzle by trying them in turn: the first to return true has recognised
 * the kind and ends the search, whether or not it solved anything.
 */
#include "playtest/solvers/solvers.h"

namespace pelloran {

void workPuzzle(Player& player, const Puzzle& puzzle) {
    for (const auto work : {workButtonMaze, workButtonSequence, workDials, workDragMaze,
                            workLightGrid, workNeedleOnMark, workPressCount, workTiles,
                            workTimingGame, workTurnCount, workUnlockPattern, workWiping}) {
        if (work(player, puzzle)) return;
    }
    // Reached only when every solver has refused, so a new kind of puzzle needs an entry in the
    // list above.
    throw PlayError("the random player does not know the puzzle " + puzzle.clip().path());
}

bool touchIfReachable(Player& player, const Clip& control) {
    const auto point = player.reach(control);
    if (point) player.touch(*point);
    return point.has_value();
}

}  // namespace pelloran
