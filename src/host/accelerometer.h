#pragma once

#include <optional>

#include "host/sdl.h"

namespace pelloran {

/// Makes the device's accelerometer, if it has one, send its readings as events.
class Accelerometer {
public:
    Accelerometer();

    bool present() const { return sensors_.has_value(); }
    /// A reading in g along the screen's sideways axis.
    static double sideways(const SDL_SensorEvent& reading, SDL_DisplayOrientation orientation);

private:
    std::optional<SdlSubsystem> sensors_;
};

}  // namespace pelloran
