#pragma once

#include "drawing/pixels.h"
#include "host/renderer.h"

namespace pelloran {

/// The window's renderer, drawing into memory. Its pictures are whole: they wait for artwork from
/// outside too.
class Offscreen {
public:
    Offscreen(int width, int height);

    /// Valid until the next picture is taken.
    Pixels picture(const Clip& root);

private:
    SdlPointer<SDL_Surface> surface_;
    SdlPointer<SDL_Renderer> sdl_;
    Renderer renderer_;
};

}  // namespace pelloran
