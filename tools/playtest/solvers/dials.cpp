#include "playtest/solvers/solvers.h"
#include "puzzles/dial_play.h"

namespace pelloran {

bool workDials(Player& player, const Puzzle& puzzle) {
    const auto* lock = dynamic_cast<const DialPlay*>(&puzzle);
    if (!lock) return false;
    const std::vector<int> combination = lock->combination();
    const std::vector<Clip*> dials = lock->dials();
    for (std::size_t at = 0; at < std::min(dials.size(), combination.size()); ++at) {
        const auto dial = dials[at]->shared_from_this();
        // The first dial is turned in any case, since a lock is only tested at a press.
        if (at == 0 && !touchIfReachable(player, *dial)) break;
        while (dial->frame() != combination[at] && combination[at] <= dial->frameCount()) {
            if (!touchIfReachable(player, *dial)) return true;
        }
    }
    return true;
}

}  // namespace pelloran
