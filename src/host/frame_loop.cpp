/*
 * Runs the game's main loop: a round draws if the picture is out of date, works out how long it
 * may sleep, waits for an event, and handles whatever has queued up. Input ends as calls on the
 * stage or the game, and what it changes in the picture shows as a new stage revision, which the
 * next round compares with the one last drawn. The handlers use pointers that `run` sets, so they
 * may be called only from within it.
 */
#include "host/frame_loop.h"

#include <algorithm>

#include "host/catch_up.h"
#include "stage/touch_map.h"

namespace pelloran {
namespace {

constexpr double keyTilt = 0.5;  // g
constexpr Duration keyTiltPeriod = 120ms;
/// While painting ahead, or while the picture or the stage lacks what painters are still making,
/// the loop looks this often for what they have made.
constexpr int aheadCheck = 8;  // ms

}  // namespace

void FrameLoop::run(Stage& stage, DeviceEvents& game) {
    stage_ = &stage;
    game_ = &game;
    CatchUp catchUp(stage);

    std::uint64_t drawn = 0;
    while (running_) {
        if (std::exchange(exposed_, false) || drawn != stage.revision() ||
            window_.renderer().outsideArrived()) {
            // Noted before drawing, so that a change made while presenting or catching up still
            // differs from it, makes the pause 0 below, and is drawn in the next round.
            drawn = stage.revision();
            window_.present(stage.root());
            updateCursor();
            catchUp();
        }
        const int pause = idle(drawn, drawn == stage.revision() ? millisecondsToSleep() : 0);
        SDL_Event event;
        bool pending = SDL_WaitEventTimeout(&event, pause);
        catchUp();
        // Empties the queue before the next picture, so that a burst of moves costs one picture. A
        // timeout leaves `pending` false, and nothing is handled.
        for (; pending && running_; pending = SDL_PollEvent(&event)) handle(event);
    }
}

/// Once the picture has settled, paints ahead what a touch may bring, and once that is done, comes
/// to rest. Returns how long to wait for an event, in place of `pause`.
int FrameLoop::idle(std::uint64_t drawn, int pause) {
    Renderer& renderer = window_.renderer();
    const bool still = pause < 0 || pause >= Renderer::restingPause;
    if (settled_ != drawn && still && !stage_->moving()) {
        settled_ = drawn;
        rested_ = false;
        renderer.paintAhead(stage_->prospects());
    }
    // Caps the sleep: a pause of 500 becomes 8, 3 stays 3, and -1, which is no limit, becomes 8.
    // Returning here also leaves `rested_` as it is, so the rest is put off until the work is
    // done.
    if (renderer.workAhead() || renderer.awaitingOutside() || stage_->awaitingMeasures())
        return pause < 0 ? aheadCheck : std::min(pause, aheadCheck);
    if (!std::exchange(rested_, true)) renderer.rest();
    return pause;
}

int FrameLoop::millisecondsToSleep() const {
    constexpr int untilAnEvent = -1;
    const auto due = stage_->nextDue();
    if (!due) return untilAnEvent;
    // Rounded up: for something due in 2.3 ms, a sleep of 2 would end before there was anything to
    // do.
    return static_cast<int>(
        std::chrono::ceil<std::chrono::milliseconds>(*due - stage_->now()).count());
}

// SDL reports the first finger on a touch screen as the mouse, and no other finger.
void FrameLoop::handle(const SDL_Event& event) {
    const bool mainButton = event.button.button == SDL_BUTTON_LEFT;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (!mainButton) return;
            window_.renderer().stopAhead();
            return stage_->press(window_.toStage(event.button.x, event.button.y));
        case SDL_MOUSEBUTTONUP:
            if (mainButton) stage_->release(window_.toStage(event.button.x, event.button.y));
            return;
        case SDL_MOUSEMOTION:
            stage_->move(window_.toStage(event.motion.x, event.motion.y));
            return updateCursor();
        case SDL_SENSORUPDATE:
            return stage_->tilt(Accelerometer::sideways(event.sensor, window_.orientation()));
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return handleKey(event.key);
        case SDL_WINDOWEVENT:
            return handleWindow(event.window);
        case SDL_APP_WILLENTERBACKGROUND:
            return setActive(false);
        case SDL_APP_DIDENTERFOREGROUND:
            return setActive(true);
        case SDL_RENDER_DEVICE_RESET:
            // Losing the device leaves the stage's revision as it was, so this flag is what brings
            // a new picture.
            exposed_ = true;
            return window_.renderer().forgetPaintings();
        case SDL_QUIT:
            return exit();
    }
}

void FrameLoop::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return setActive(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return setActive(true);
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            exposed_ = true;
    }
}

void FrameLoop::handleKey(const SDL_KeyboardEvent& event) {
    if (event.repeat) return;
    const SDL_Keycode key = event.keysym.sym;
    const bool down = event.state == SDL_PRESSED;
    if (down && (key == SDLK_AC_BACK || key == SDLK_ESCAPE)) return game_->backKey();
    if (accelerometer_.present() || (key != SDLK_LEFT && key != SDLK_RIGHT)) return;

    // One ticket serves both arrows, so pressing the second replaces the first instead of tilting
    // both ways in turn.
    stage_->root().cancel(keyTilt_);
    if (!down) return;
    const auto read = [this, key] { stage_->tilt(key == SDLK_LEFT ? -keyTilt : keyTilt); };
    keyTilt_ = stage_->root().every(keyTiltPeriod, read);
    read();
}

void FrameLoop::setActive(bool active) {
    // Going to the background can arrive both as lost focus and as an application event; the game
    // is told once.
    if (std::exchange(active_, active) == active) return;
    if (active) return game_->onActivate();
    game_->onDeactivate();
}

// Called after drawing as well as on moves, since the clip under a resting pointer may change.
void FrameLoop::updateCursor() const {
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    const Clip* under = TouchMap(stage_->root()).at(window_.toStage(x, y));
    window_.showHand(under && under->armed());
}

}  // namespace pelloran
