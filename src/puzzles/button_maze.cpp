/*
 * Drives a car through a maze by showing one of its frames for each junction. A press runs the
 * button's steps against the markers that the car overlaps, then the check for being sent back,
 * and at the end a glide that only covers up the jump between frames. The entries of the rules'
 * `buttons` pair with the clips `s1`, `s2`, ... by position.
 */
#include "puzzles/button_maze.h"

#include <algorithm>

#include "stage/names.h"

namespace pelloran {

void ButtonMaze::attach(Scene& scene, Clip& clip) const {
    clip.attach<ButtonMazePlay>(scene, clip, *this);
}

Names ButtonMaze::uses() const {
    return joined(namesOf(onGoal, "at the goal"), result.uses());
}

ButtonMazePlay::ButtonMazePlay(Scene& scene, Clip& clip, const ButtonMaze& rules)
    : Puzzle(scene, clip), rules_(rules) {
    wire(100ms, [this] { arm(); });
}

const Clip* ButtonMazePlay::wayOn() const {
    if (!car().visible()) return nullptr;
    for (auto rule = rules_.buttons.begin(); const Clip* button : clip().series("s")) {
        for (const ButtonMaze::Step& step : rule++->steps) {
            if (isOn(step.marker)) return button;
        }
    }
    return nullptr;
}

/// Goes by the car's frame alone, so that a press during a glide counts as one after it.
bool ButtonMazePlay::isOn(int marker) const {
    const Clip& region = clip()[numbered("r", marker)];
    return car().bounds().overlaps(region.transform()(region.bounds()));
}

void ButtonMazePlay::arm() {
    for (std::size_t at = 0; Clip * button : clip().series("s")) {
        button->on(Event::press, [this, button, &rule = rules_.buttons.at(at++)] {
            button->play(2, 1);
            drive(rule);
        });
    }
}

void ButtonMazePlay::drive(const ButtonMaze::Button& button) {
    const Point from = car().bounds().centre();
    for (bool taken = false; const ButtonMaze::Step& step : button.steps) {
        // A step that is left out counts as not taken, so of two `otherwise` steps after a taken
        // one, the second is tested again.
        taken = !(step.otherwise && taken) && isOn(step.marker);
        if (!taken) continue;
        if (step.frame == ButtonMaze::goal) {
            arrive();
        } else {
            car().show(step.frame);
        }
    }
    if (std::ranges::any_of(button.sendsBack, [this](int marker) { return isOn(marker); }))
        car().show(ButtonMaze::start);
    glideFrom(from);
}

void ButtonMazePlay::arrive() {
    // wayOn() takes a hidden car to have arrived.
    car().setVisible(false);
    perform(rules_.onGoal, scene(), clip());
    succeed(rules_.result);
}

/// The car is seen to drive along each stretch of road, but is put back on the start at once.
void ButtonMazePlay::glideFrom(Point from) {
    const bool drove = car().frame() != ButtonMaze::start;
    // From a centre at x = 100 to a frame centred at x = 160, the car is put at -60 and glides to
    // 0, so it seems to set out from its old place.
    car().setPosition(drove ? from - car().bounds().centre() : Point{});
    car().tween({.position = Point{}}, 300ms);
}

}  // namespace pelloran
