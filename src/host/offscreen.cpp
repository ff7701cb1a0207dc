/*
 * Draws a clip and its children with SDL's software renderer and hands out the surface's own
 * pixels, not a copy.
 */
#include "host/offscreen.h"

namespace pelloran {

Offscreen::Offscreen(int width, int height)
    : surface_(owned(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888),
                     "a surface")),
      sdl_(owned(SDL_CreateSoftwareRenderer(surface_.get()), "a renderer")),
      renderer_(sdl_.get(), true) {}

Pixels Offscreen::picture(const Clip& root) {
    renderer_.draw(root);
    // SDL may queue drawing commands; the surface holds them all only after this.
    SDL_RenderFlush(sdl_.get());
    return {static_cast<std::uint32_t*>(surface_->pixels), surface_->w, surface_->h};
}

}  // namespace pelloran
