#pragma once

#include "device/device.h"
#include "stage/clip.h"

namespace pelloran {

/// The background tune and the player's choice to hear it or not.
class Music {
public:
    explicit Music(Sound& sound) : sound_(sound) {}

    /// Plays the tune from its beginning, unless the sound is off.
    void restart();
    /// Plays it from its beginning even if the sound is off, for a level with its own control.
    void play();
    void stop() { sound_.stopAll(); }
    /// Brings a toggle (frame 1 on, frame 2 off) to the present state and lets a click switch it.
    void armToggle(Clip& toggle);

private:
    Sound& sound_;
    bool pauseSoundVar_ = false;  // the sound is off
};

}  // namespace pelloran
