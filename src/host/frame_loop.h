#pragma once

#include <chrono>

#include "device/device.h"
#include "device/device_events.h"
#include "host/accelerometer.h"
#include "host/window.h"
#include "stage/stage.h"

namespace pelloran {

/// Hands the device's time and events to the game, and draws when the picture has changed. In
/// between it sleeps.
class FrameLoop final : public Application {
public:
    explicit FrameLoop(Window& window) : window_(window) {}

    void run(Stage& stage, DeviceEvents& game);

    void keepAwake() override { SDL_DisableScreenSaver(); }
    void exit() override { running_ = false; }

private:
    int idle(std::uint64_t drawn, int pause);
    int millisecondsToSleep() const;
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void setActive(bool active);
    void updateCursor() const;

    Window& window_;
    Accelerometer accelerometer_;
    Stage* stage_ = nullptr;
    DeviceEvents* game_ = nullptr;
    bool running_ = true;
    bool active_ = true;
    bool exposed_ = true;        // the window needs a picture even if the stage is unchanged
    std::uint64_t settled_ = 0;  // the last picture that was left to settle
    bool rested_ = true;
    Scheduler::Ticket keyTilt_ = 0;
};

}  // namespace pelloran
