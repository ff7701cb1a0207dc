/*
 * Runs a car along its own frames while repeating timers redraw the lights. A check on each frame
 * stops the car at a lit stop lamp and keeps the displayed count; a press toggles running, and
 * reaching the car's last frame cancels the timers and reports success.
 */
#include "puzzles/timing_game.h"

#include "shell/mainclass.h"
#include "stage/names.h"

namespace pelloran {
namespace {

constexpr int lampsPerLight = 3;
constexpr int dark = 1;
constexpr int lit = 2;

int stopLampOf(std::size_t window) {
    // Windows count from 0 and lamps from 1, so windows 0, 1 and 2 have stop lamps 1, 4 and 7.
    return static_cast<int>(window) * lampsPerLight + 1;
}

}  // namespace

void TimingGame::attach(Scene& scene, Clip& clip) const {
    clip.attach<TimingGamePlay>(scene, clip, *this);
}

TimingGamePlay::TimingGamePlay(Scene& scene, Clip& clip, const TimingGame& rules)
    : Puzzle(scene, clip), rules_(rules) {
    wire(0ms, [this] { start(); });
}

void TimingGamePlay::start() {
    for (std::size_t window = 0; window < rules_.windows.size(); ++window) {
        timers_.push_back(
            clip().every(300ms, [this, window] { changeLights(stopLampOf(window)); }));
    }
    // The halt check runs first, so a zone touched in the same frame can fill `green_txt` again
    // after the halt has emptied it.
    timers_.push_back(clip().eachFrame([this] {
        haltAtRedLights();
        countZones();
    }));
    car().on(Event::press, [this] {
        // The gate guards both directions: while it fails, a press can neither start nor stop the
        // car.
        if (rules_.gate.holds(scene())) setRunning(!running_);
    });
    car().onFrame([this] {
        if (car().frame() == car().frameCount()) finish();
    });
}

void TimingGamePlay::changeLights(int stopLamp) {
    const int last = stopLamp + lampsPerLight - 1;
    // Exactly one lamp of the three is lit by each draw. For stop lamp 4 the choice is among 4, 5
    // and 6, and only 4 halts the car.
    const int chosen =
        randomNumber::generateRandom(stopLamp, last, scene().shell().random()).front();
    for (int number = stopLamp; number <= last; ++number) {
        lamp(number).show(number == chosen ? lit : dark);
    }
}

void TimingGamePlay::setRunning(bool running) {
    running_ = running;
    // Resumes from the current frame, so a halt costs no progress.
    if (running) return car().playFrom(car().frame());
    car().stop();
}

void TimingGamePlay::haltAtRedLights() {
    for (std::size_t window = 0; window < rules_.windows.size(); ++window) {
        const auto [first, last] = rules_.windows[window];
        const bool inside = car().frame() >= first && car().frame() <= last;
        // This does not ask whether the car is running, so the count falls in each frame spent at
        // a lit stop lamp. A press there starts the car only until the next check finds the lamp
        // still lit.
        if (!inside || lamp(stopLampOf(window)).frame() != lit) continue;
        clip()["red_txt"].setText(std::to_string(--count_));
        clip()["green_txt"].setText("");
        setRunning(false);
    }
}

void TimingGamePlay::countZones() {
    for (const Clip* zone : clip().series("hit")) {
        // Each zone touched adds one, so two at once raise the count by 2 in a frame.
        if (zone->overlaps(car())) clip()["green_txt"].setText(std::to_string(++count_));
    }
}

void TimingGamePlay::finish() {
    setRunning(false);
    car().disarm();
    // Must come before succeed(), which throws if the clip still keeps timers running.
    for (const Scheduler::Ticket timer : timers_) clip().cancel(timer);
    succeed(rules_.result);
}

Clip& TimingGamePlay::lamp(int number) const {
    return clip()[numbered("a", number)];
}

}  // namespace pelloran
