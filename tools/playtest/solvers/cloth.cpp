/*
 * Wipes with a single drag that grips the cloth, carries it to the middle of the dirt and goes on
 * past it.
 */
#include "levels/level1/cloth_wipe.h"
#include "playtest/solvers/solvers.h"

namespace pelloran {

bool workCloth(Player& player, const Puzzle& puzzle) {
    const auto* wiping = dynamic_cast<const level1::ClothWipePlay*>(&puzzle);
    if (!wiping) return false;
    const auto grip = player.reach(wiping->cloth());
    if (!grip) return true;
    // Read once before the press, so both moves aim by the same spot whatever the drag changes.
    const Point dirt = wiping->dirt().boundsOnStage().centre();
    player.press(*grip);
    player.move(dirt);
    player.move(dirt + Point{80, 0}, level1::ClothWipePlay::moves / 2);
    player.release();
    return true;
}

}  // namespace pelloran
