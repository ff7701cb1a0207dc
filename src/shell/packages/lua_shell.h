#pragma once

#include "nature/random_number.h"
#include "shell/packages/package.h"
#include "shell/packages/sandbox.h"

namespace pelloran {

/// Gives a script the table `shell`, and a `math.random` that draws from the game's own source.
void provideShell(lua_State* lua, Package& package, const RandomSource& random);

}  // namespace pelloran
