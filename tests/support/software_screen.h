#pragma once

#include "host/renderer.h"

namespace pelloran {

/// The game's renderer, drawing into memory at half the stage's size, without waiting for
/// artwork from outside.
struct SoftwareScreen {
    SdlPointer<SDL_Surface> surface{owned(
        SDL_CreateRGBSurfaceWithFormat(0, 640, 360, 32, SDL_PIXELFORMAT_RGB888), "a surface")};
    SdlPointer<SDL_Renderer> sdl{owned(SDL_CreateSoftwareRenderer(surface.get()), "a renderer")};
    Renderer renderer{sdl.get()};
};

}  // namespace pelloran
