#include "host/accelerometer.h"

namespace pelloran {

Accelerometer::Accelerometer() {
    sensors_.emplace(SDL_INIT_SENSOR);
    for (int sensor = 0; sensors_->started() && sensor < SDL_NumSensors(); ++sensor) {
        if (SDL_SensorGetDeviceType(sensor) == SDL_SENSOR_ACCEL && SDL_SensorOpen(sensor)) return;
    }
    sensors_.reset();  // while it watches sensors, SDL polls instead of sleeping
}

double Accelerometer::sideways(const SDL_SensorEvent& reading, SDL_DisplayOrientation orientation) {
    // The sensor's axes are those of the upright device, however the screen is turned.
    const double x = reading.data[0] / SDL_STANDARD_GRAVITY;
    const double y = reading.data[1] / SDL_STANDARD_GRAVITY;
    switch (orientation) {
        case SDL_ORIENTATION_LANDSCAPE:
            return -y;
        case SDL_ORIENTATION_LANDSCAPE_FLIPPED:
            return y;
        case SDL_ORIENTATION_PORTRAIT_FLIPPED:
            return -x;
        default:
            return x;
    }
}

}  // namespace pelloran
