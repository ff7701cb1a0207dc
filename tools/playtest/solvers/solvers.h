#pragma once

#include "playtest/player.h"
#include "puzzles/puzzle.h"

namespace pelloran {

/// Works a puzzle by touch, as a player who has read its clue. It need not succeed: the gate may be
/// shut, or a part of the puzzle out of reach.
void workPuzzle(Player& player, const Puzzle& puzzle);

/// False if the control is gone, disarmed or covered.
bool touchIfReachable(Player& player, const Clip& control);

// One for each kind. Each returns false, having done nothing, for a puzzle of another kind.

bool workButtonMaze(Player& player, const Puzzle& puzzle);
bool workButtonSequence(Player& player, const Puzzle& puzzle);
bool workDials(Player& player, const Puzzle& puzzle);
bool workDragMaze(Player& player, const Puzzle& puzzle);
bool workLightGrid(Player& player, const Puzzle& puzzle);
bool workNeedleOnMark(Player& player, const Puzzle& puzzle);
bool workPressCount(Player& player, const Puzzle& puzzle);
bool workTiles(Player& player, const Puzzle& puzzle);
bool workTimingGame(Player& player, const Puzzle& puzzle);
bool workTurnCount(Player& player, const Puzzle& puzzle);
bool workUnlockPattern(Player& player, const Puzzle& puzzle);
bool workWiping(Player& player, const Puzzle& puzzle);

}  // namespace pelloran
