#pragma once

#include "shell/packages/sandbox.h"

namespace pelloran {

/// Pushes a script's handle on a clip. It leads down the tree only, and does not keep the clip.
void pushClip(lua_State* lua, Clip& clip);

}  // namespace pelloran
