/*
 * Renders an SVG drawing with librsvg and Cairo straight into an SDL surface's pixels, then sets
 * that surface as the window's icon.
 */
#include "host/window_icon.h"

#include <librsvg/rsvg.h>

#include "drawing/pixels.h"

namespace pelloran {

void showIcon(SDL_Window* window, const std::filesystem::path& drawing) {
    constexpr int side = 128;  // what task bars show, at most
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document(
        rsvg_handle_new_from_file(drawing.c_str(), &error), g_object_unref);
    const SdlPointer<SDL_Surface> icon(
        SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888));
    // `Pixels` is given no row length, so rows must be packed: 128 pixels of 4 bytes make a pitch
    // of 512.
    if (document && icon && icon->pitch == side * 4) {
        const Pixels pixels{static_cast<std::uint32_t*>(icon->pixels), side, side};
        cairo_surface_t* surface =
            cairo_image_surface_create_for_data(static_cast<unsigned char*>(icon->pixels),
                                                CAIRO_FORMAT_ARGB32, side, side, icon->pitch);
        cairo_t* cairo = cairo_create(surface);
        const RsvgRectangle viewport{0, 0, side, side};
        if (rsvg_handle_render_document(document.get(), cairo, &viewport, &error)) {
            // Cairo leaves colours multiplied by alpha, while SDL wants them straight:
            // half-transparent white is 0x80808080 before this and 0x80FFFFFF after.
            unpremultiply(pixels);
            SDL_SetWindowIcon(window, icon.get());
        }
        cairo_destroy(cairo);
        cairo_surface_destroy(surface);
    }
    g_clear_error(&error);
}

}  // namespace pelloran
