/*
 * Runs a drag from press to release: begin() shows the ball and listens to the pointer, follow()
 * draws the trail, and drop() undoes all this and judges where the ball was let go. The walls only
 * wipe the trail, so the outcome rests on the goal and the gate alone.
 */
#include "puzzles/drag_maze.h"

#include "stage/names.h"

namespace pelloran {
namespace {

constexpr int firstWall = 4;
constexpr int lastWall = 10;
constexpr LineStyle trailStyle{.width = 1, .colour = 0xFF0000};

}  // namespace

void DragMaze::attach(Scene& scene, Clip& clip) const {
    clip.attach<DragMazePlay>(scene, clip, *this);
}

DragMazePlay::DragMazePlay(Scene& scene, Clip& clip, const DragMaze& rules)
    : Puzzle(scene, clip), rules_(rules) {
    wire(0ms, [this] {
        for (Clip* start : starts()) start->on(Event::press, [this] { begin(); });
    });
}

std::vector<Clip*> DragMazePlay::starts() const {
    std::vector<Clip*> places = clip().series("s");
    // The stem `s` also matches the goal `s10`.
    std::erase(places, &goal());
    return places;
}

void DragMazePlay::begin() {
    trail().setStyle(trailStyle);
    trail().moveTo(clip().pointer());
    ball().setVisible(true);
    ball().startDrag();
    clip().listen(Signal::pointerMove, [this] { follow(); });
    clip().listen(Signal::pointerRelease, [this] { drop(); });
}

void DragMazePlay::follow() {
    trail().lineTo(clip().pointer());
    for (int wall = firstWall; wall <= lastWall; ++wall) {
        if (ball().overlaps(clip()[numbered("h", wall)])) return trail().clear();
    }
}

void DragMazePlay::drop() {
    // The clean-up comes ahead of the tests, so that a drop off the goal also ends the drag and
    // leaves the starts ready for another.
    trail().clear();
    ball().stopDrag();
    ball().setVisible(false);
    clip().listen(Signal::pointerMove, {});
    clip().listen(Signal::pointerRelease, {});
    if (!ball().overlaps(goal()) || !rules_.gate.holds(scene())) return;
    for (Clip* start : starts()) start->disarm();
    succeed(rules_.result);
}

}  // namespace pelloran
