/*
 * Turns the needle through all its rounds in one drag, passing the marks of the course first
 * forward and then backward.
 */
#include "puzzles/turn_count.h"

#include "playtest/solvers/solvers.h"

namespace pelloran {

bool workTurnCount(Player& player, const Puzzle& puzzle) {
    const auto* dial = dynamic_cast<const TurnCountPlay*>(&puzzle);
    if (!dial) return false;
    const auto grip = player.reach(dial->needle());
    if (!grip) return true;

    // One turn more than is needed, since the needle may start anywhere.
    const auto circle = [&](bool backward, int turns) {
        // Counts from 0 up to and including turns, so a rule of 3 makes 4 rounds.
        for (int turn = 0; turn <= turns; ++turn) {
            for (const std::string& mark : TurnCountPlay::course(backward))
                player.move(dial->clip()[mark].boundsOnStage().centre(), 2);
        }
    };
    // The grip is held over both directions and let go only after the last backward round.
    player.press(*grip);
    circle(false, dial->rules().forward);
    circle(true, dial->rules().backward);
    player.release();
    return true;
}

}  // namespace pelloran
