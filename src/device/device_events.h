#pragma once

namespace pelloran {

/// What the device tells the game, besides touches and the sensor.
class DeviceEvents {
public:
    virtual ~DeviceEvents() = default;
    virtual void backKey() = 0;
    /// The game is in front again.
    virtual void onActivate() = 0;
    /// Another program, or none, is in front.
    virtual void onDeactivate() = 0;
};

}  // namespace pelloran
