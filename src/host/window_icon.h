#pragma once

#include <filesystem>

#include "host/sdl.h"

namespace pelloran {

/// Gives the window the icon that the desktop shows for the game, painted from the same drawing.
/// A window goes on without one if the drawing cannot be read.
void showIcon(SDL_Window* window, const std::filesystem::path& drawing);

}  // namespace pelloran
