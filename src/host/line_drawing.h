#pragma once

#include "host/sdl.h"
#include "stage/display_list.h"

namespace pelloran {

/// Draws the lines of a sprite's canvas, with round ends.
void drawLines(SDL_Renderer* renderer, const Sprite& sprite);

}  // namespace pelloran
