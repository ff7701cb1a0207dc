#pragma once

#include "scene/scene.h"

namespace pelloran::level1 {

/// The level's own pause, home, sound and walkthrough controls, and the display clock that they
/// start and stop. None of them touches the shell's clock or its sound setting.
class PlayControls {
public:
    explicit PlayControls(Scene& scene);
    PlayControls(const PlayControls&) = delete;
    PlayControls& operator=(const PlayControls&) = delete;

    /// The display clock's seconds.
    int timeCount() const { return timeCount_; }
    /// Shows or hides the four controls.
    void offer(bool offered);
    /// For the last pages: stops and hides the clock, and closes whatever lies over the view.
    void putAway();
    /// For the bonus stage: the clock is back, at zero, and the choice of silence is forgotten.
    void reset();

private:
    void togglePause();
    void resume(bool withTune);
    void toggleSound();
    void setSounding(bool sounding);
    void askToLeave();
    void leave();
    void showDialog(bool shown);

    void startClock();
    void stopClock();
    void showClock(bool shown);
    void setTimeCount(int seconds);

    Scene& scene_;
    Clip& clip_;
    Clip& pausePanel_;
    Clip& dialog_;
    Clip& mute_;        // frame 1 while the tune is on, frame 2 while it is off
    bool mut_ = false;  // the player has switched the sound off
    int timeCount_ = 0;
    Scheduler::Ticket tId_ = 0;
};

}  // namespace pelloran::level1
