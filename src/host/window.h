#pragma once

#include <optional>

#include "host/renderer.h"

namespace pelloran {

/// The game's window. The stage is stretched to fill it exactly.
class Window {
public:
    struct Size {
        int width;
        int height;
    };

    /// Full screen without a size. Throws if there is no display.
    explicit Window(std::optional<Size> size, bool waitForDisplay = true);

    Renderer& renderer() { return renderer_; }
    SDL_Renderer* sdl() const { return sdl_.get(); }
    void present(const Clip& root);
    Point toStage(int x, int y) const;
    void showHand(bool hand) const;
    /// How the display is turned from the device's natural, upright position.
    SDL_DisplayOrientation orientation() const;

private:
    SdlSubsystem video_;
    SdlPointer<SDL_Window> window_;
    SdlPointer<SDL_Renderer> sdl_;
    SdlPointer<SDL_Cursor> hand_;
    Renderer renderer_;
};

}  // namespace pelloran
