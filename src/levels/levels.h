/*
 * Declares the call that gives the program its table of levels.
 */
#pragma once

#include "shell/level_class.h"

namespace pelloran {

LevelClasses builtInLevels();

}  // namespace pelloran
