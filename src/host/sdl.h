#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace pelloran {

struct SdlDeleter {
    void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;

/// Takes ownership of what SDL has made, or throws its reason for failing to.
template <class T>
SdlPointer<T> owned(T* made, const char* what) {
    if (!made)
        throw std::runtime_error(std::string("cannot create ") + what + ": " + SDL_GetError());
    return SdlPointer<T>(made);
}

/// Keeps a part of SDL started, if it can be.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flag) : flag_(flag), started_(SDL_InitSubSystem(flag) == 0) {}
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem() {
        if (started_) SDL_QuitSubSystem(flag_);
    }

    bool started() const { return started_; }

private:
    Uint32 flag_;
    bool started_;
};

}  // namespace pelloran
