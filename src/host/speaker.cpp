#include "host/speaker.h"

namespace pelloran {

Speaker::Speaker(const std::filesystem::path& tune, Console& console) {
    constexpr int samplesAtATime = 4096;  // the tune need not be prompt, and a long buffer is cheap
    open_ = audio_.started() && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, samplesAtATime) == 0;
    if (open_) bgSound_ = Mix_LoadMUS(tune.c_str());
    if (!bgSound_) console.write(std::string("no sound: ") + SDL_GetError());
}

Speaker::~Speaker() {
    Mix_FreeMusic(bgSound_);
    if (open_) Mix_CloseAudio();
}

void Speaker::playTune() {
    constexpr int forEver = -1;
    if (bgSound_) Mix_PlayMusic(bgSound_, forEver);
}

void Speaker::stopAll() {
    if (open_) Mix_HaltMusic();
}

}  // namespace pelloran
