/*
 * Works two kinds of puzzle with the same drag, from a piece that can be reached to the middle of
 * its goal, let go there.
 */
#include "playtest/solvers/solvers.h"
#include "puzzles/drag_maze.h"
#include "puzzles/needle_on_mark.h"

namespace pelloran {
namespace {

void dragIfReachable(Player& player, const Clip& from, const Clip& to) {
    const auto start = player.reach(from);
    if (!start) return;
    player.press(*start);
    player.move(to.boundsOnStage().centre(), 5);
    player.release();
}

}  // namespace

bool workDragMaze(Player& player, const Puzzle& puzzle) {
    const auto* maze = dynamic_cast<const DragMazePlay*>(&puzzle);
    if (maze) dragIfReachable(player, *maze->starts().front(), maze->goal());
    // A pointer that is not null becomes true, so the kind counts as recognised even when the
    // piece was out of reach and no drag began.
    return maze;
}

bool workNeedleOnMark(Player& player, const Puzzle& puzzle) {
    const auto* hand = dynamic_cast<const NeedleOnMarkPlay*>(&puzzle);
    if (hand) dragIfReachable(player, hand->needle(), hand->mark());
    return hand;
}

}  // namespace pelloran
