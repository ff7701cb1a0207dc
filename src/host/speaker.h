#pragma once

#include <SDL_mixer.h>

#include <filesystem>

#include "device/device.h"
#include "host/sdl.h"

namespace pelloran {

/// The device's sound. If it has none, the game is silent.
class Speaker final : public Sound {
public:
    Speaker(const std::filesystem::path& tune, Console& console);
    ~Speaker() override;

    void playTune() override;
    void stopAll() override;

private:
    SdlSubsystem audio_{SDL_INIT_AUDIO};
    bool open_ = false;
    Mix_Music* bgSound_ = nullptr;
};

}  // namespace pelloran
