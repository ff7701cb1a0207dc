#pragma once

#include <vector>

#include "puzzles/puzzle.h"

namespace pelloran {

/// A car that the buttons `s1`, `s2`, ... drive from junction to junction.
///
/// The clip `car` lies at the maze's origin, and its frame is its position. What a press does
/// depends on which of the markers `r1`, `r2`, ... it overlaps. A button's frames from 2 on are its
/// press animation.
struct ButtonMaze {
    static constexpr int start = 1;
    static constexpr int goal = 0;

    /// Sends a car that is on the marker to a frame, or to the goal.
    struct Step {
        int marker;
        int frame;
        /// Left out if the step before it was taken.
        bool otherwise = false;
    };
    struct Button {
        /// Taken in order, each from where the last has left the car.
        std::vector<Step> steps;
        /// A car that is on one of these markers after the steps goes back to the start.
        std::vector<int> sendsBack;
    };

    std::vector<Button> buttons;
    /// At the goal itself, ahead of the result's delay.
    Actions onGoal{};
    Result result;

    Names uses() const;

    void attach(Scene& scene, Clip& clip) const;
};

/// A button maze in play.
class ButtonMazePlay final : public Puzzle {
public:
    ButtonMazePlay(Scene& scene, Clip& clip, const ButtonMaze& rules);

    /// The button that takes the car on from where it is; none once it has arrived.
    const Clip* wayOn() const;

private:
    Clip& car() const { return clip()["car"]; }
    bool isOn(int marker) const;
    void arm();
    void drive(const ButtonMaze::Button& button);
    void arrive();
    void glideFrom(Point from);

    const ButtonMaze& rules_;
};

}  // namespace pelloran
