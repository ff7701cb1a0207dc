#pragma once

#include "playtest/player.h"

namespace pelloran {

/// Plays the level in hand by random touches, waits and tilts until the level-complete screen, and
/// returns the number of its moves. Throws a PlayError at a dead end, at an inconsistent strip, or
/// once it has played far longer than any level takes; the player's transcript then replays the
/// fault.
int playAtRandom(Player& player, std::uint64_t seed);

}  // namespace pelloran
