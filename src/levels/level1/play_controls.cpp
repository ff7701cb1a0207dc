/*
 * Wires the play buttons to the clock, the tune and the leave dialog. Pausing and asking to leave
 * both stop the clock; resuming or answering no starts it again. `mut_` holds the player's choice
 * of silence, while the frame of `mute_` shows whether the tune is on, so a pause can silence the
 * tune without changing the choice.
 */
#include "levels/level1/play_controls.h"

#include "shell/mainclass.h"

namespace pelloran::level1 {

PlayControls::PlayControls(Scene& scene)
    : scene_(scene),
      clip_(scene.clip()),
      pausePanel_(clip_["pause_bg_mc"]),
      dialog_(clip_["invent_mc"]),
      mute_(clip_["mute_mc.mute"]) {
    clip_["pause_mc"].on(Event::press, [this] { togglePause(); });
    pausePanel_["play_mc"].on(Event::press, [this] { resume(!mut_); });
    clip_["mute_mc"].on(Event::press, [this] { toggleSound(); });
    clip_["home_mc"].on(Event::press, [this] { askToLeave(); });
    clip_["walk_mc"].on(Event::press, [this] { scene_.shell().links().walkFun(1); });
}

void PlayControls::offer(bool offered) {
    for (const char* control : {"pause_mc", "home_mc", "mute_mc", "walk_mc"})
        clip_[control].setVisible(offered);
}

// Leaves `timeCount_` as it is, since the score page works out its score from it right after this.
void PlayControls::putAway() {
    stopClock();
    showClock(false);
    showDialog(false);
    pausePanel_.setVisible(false);
}

void PlayControls::reset() {
    mut_ = false;
    setTimeCount(0);
    showClock(true);
}

void PlayControls::togglePause() {
    if (pausePanel_.visible()) return resume(true);
    pausePanel_.setVisible(true);
    stopClock();
    setSounding(false);
}

void PlayControls::resume(bool withTune) {
    pausePanel_.setVisible(false);
    startClock();
    if (withTune) setSounding(true);
}

void PlayControls::toggleSound() {
    // Goes by the frame shown: on frame 1 the press sets `mut_` and moves to frame 2, and the next
    // press undoes both.
    mut_ = mute_.frame() == 1;
    setSounding(!mut_);
}

void PlayControls::setSounding(bool sounding) {
    mute_.show(sounding ? 1 : 2);
    Music& music = scene_.shell().music();
    sounding ? music.play() : music.stop();
}

void PlayControls::askToLeave() {
    stopClock();
    showDialog(true);
    // Armed at each opening, because leave() disarms both buttons.
    dialog_["yes"].on(Event::press, [this] { leave(); });
    dialog_["no"].on(Event::press, [this] {
        showDialog(false);
        startClock();
    });
}

void PlayControls::leave() {
    // A press on no during the 300 ms wait would otherwise restart the clock.
    for (const char* button : {"yes", "no"}) dialog_[button].disarm();
    if (mute_.frame() == 1) scene_.shell().music().stop();
    clip_.after(300ms, [this] {
        // The bonus stage may have ended in the meantime.
        if (scene_.view() != "end_page") scene_.goTo("endpage");
    });
}

void PlayControls::showDialog(bool shown) {
    clip_["panel_mc"].setVisible(shown);
    dialog_.setVisible(shown);
}

void PlayControls::startClock() {
    // A nonzero `tId_` means that the clock runs; a second timer beside it would count two for
    // each second.
    if (!tId_) tId_ = clip_.every(1s, [this] { setTimeCount(timeCount_ + 1); });
}

void PlayControls::stopClock() {
    clip_.cancel(std::exchange(tId_, 0));
}

void PlayControls::showClock(bool shown) {
    for (const char* part : {"time_mc", "time_txt"}) clip_[part].setVisible(shown);
}

void PlayControls::setTimeCount(int seconds) {
    timeCount_ = seconds;
    clip_["time_txt"].setText(clockText(seconds));
}

}  // namespace pelloran::level1
