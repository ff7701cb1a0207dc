#pragma once

#include <iosfwd>

#include "playtest/player.h"

namespace pelloran {

/// Runs the commands of docs/playtest.md, one a line. The first that fails throws a PlayError that
/// begins with its line number.
void runScript(Player& player, std::istream& script, std::ostream& answers);

}  // namespace pelloran
