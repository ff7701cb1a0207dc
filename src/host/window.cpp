#include "host/window.h"

#include "host/system.h"
#include "host/window_icon.h"

namespace pelloran {
namespace {

SdlSubsystem startVideo() {
    // Wayland's library complains on the console if it is tried without a session.
    if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    // A task bar matches the window to its menu entry by the X class, or by the Wayland
    // application id. SDL 2 reads these two from the environment alone, as the video starts.
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", PELLORAN_ID, 1);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", PELLORAN_ID, 1);
    return SdlSubsystem(SDL_INIT_VIDEO);
}

/// Why the video cannot show a window, in SDL's words, or nothing if it can.
std::string missingDisplay(const SdlSubsystem& video) {
    if (!video.started()) return SDL_GetError();
    // Lacking a display, SDL may fall back on drivers that show nothing.
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (driver == "dummy" || driver == "offscreen")
        return "SDL could start only its " + driver + " video driver, which shows nothing";
    return {};
}

SdlPointer<SDL_Window> openWindow(const SdlSubsystem& video, std::optional<Window::Size> size) {
    if (const std::string reason = missingDisplay(video); !reason.empty())
        throw std::runtime_error("there is no display to open a window on: " + reason);

    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_DisplayMode desktop{};
    SDL_GetDesktopDisplayMode(0, &desktop);
    const auto [width, height] = size.value_or(Window::Size{desktop.w, desktop.h});
    const Uint32 flags =
        SDL_WINDOW_ALLOW_HIGHDPI | (size ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_FULLSCREEN_DESKTOP);
    return owned(SDL_CreateWindow("Pelloran", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                  height, flags),
                 "a window");
}

}  // namespace

Window::Window(std::optional<Size> size, bool waitForDisplay)
    : video_(startVideo()),
      window_(openWindow(video_, size)),
      sdl_(owned(
          SDL_CreateRenderer(window_.get(), -1, waitForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0),
          "a renderer")),
      hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)),
      renderer_(sdl_.get()) {
    showIcon(window_.get(), resourceDirectory() / "art" / "icon" / "pelloran.svg");
}

void Window::present(const Clip& root) {
    renderer_.draw(root);
    SDL_RenderPresent(sdl_.get());
}

Point Window::toStage(int x, int y) const {
    Size size{};
    SDL_GetWindowSize(window_.get(), &size.width, &size.height);
    return {x * stageArea.width / size.width, y * stageArea.height / size.height};
}

void Window::showHand(bool hand) const {
    SDL_Cursor* wanted = hand && hand_ ? hand_.get() : SDL_GetDefaultCursor();
    if (wanted != SDL_GetCursor()) SDL_SetCursor(wanted);
}

SDL_DisplayOrientation Window::orientation() const {
    return SDL_GetDisplayOrientation(SDL_GetWindowDisplayIndex(window_.get()));
}

}  // namespace pelloran
