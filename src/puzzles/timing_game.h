#pragma once

#include <vector>

#include "puzzles/puzzle.h"

namespace pelloran {

/// A car that presses start and stop, and that red lights halt. Its run is the frames of the clip
/// `car`, and the last of them solves the game.
///
/// Each halt window has the next three of the lamps `a1`, `a2`, ..., of which the first is its stop
/// lamp. The fields `green_txt` and `red_txt` show a count that decides nothing: it rises while the
/// car is on one of the zones `hit1`, `hit2`, ..., and falls while it is held at a light.
struct TimingGame {
    /// Frames of the car, both included.
    struct Window {
        int first;
        int last;
    };

    std::vector<Window> windows;
    /// The car ignores presses unless this holds.
    Condition gate{};
    Result result;

    Names uses() const { return joined(namesOf(gate, "gate"), result.uses()); }

    void attach(Scene& scene, Clip& clip) const;
};

class TimingGamePlay final : public Puzzle {
public:
    TimingGamePlay(Scene& scene, Clip& clip, const TimingGame& rules);

    Clip& car() const { return clip()["car"]; }

private:
    void start();
    void changeLights(int stopLamp);
    void setRunning(bool running);
    void haltAtRedLights();
    void countZones();
    void finish();
    Clip& lamp(int number) const;

    const TimingGame& rules_;
    std::vector<Scheduler::Ticket> timers_;
    bool running_ = false;
    int count_ = 0;
};

}  // namespace pelloran
