#pragma once

#include "puzzles/puzzle.h"

namespace pelloran {

/// A `ball` that is dragged from one of the starts `s1` to `s9` to the goal `s10`. It leaves a
/// trail on the canvas `mc` until it touches one of the walls `h4` to `h10`, which do not stop it.
struct DragMaze {
    /// Must hold when the ball is released on the goal.
    Condition gate;
    Result result;

    Names uses() const { return joined(namesOf(gate, "gate"), result.uses()); }

    void attach(Scene& scene, Clip& clip) const;
};

class DragMazePlay final : public Puzzle {
public:
    DragMazePlay(Scene& scene, Clip& clip, const DragMaze& rules);

    std::vector<Clip*> starts() const;
    Clip& goal() const { return clip()["s10"]; }

private:
    void begin();
    void follow();
    void drop();
    Clip& ball() const { return clip()["ball"]; }
    LineCanvas& trail() const { return clip()["mc"].editCanvas(); }

    const DragMaze& rules_;
};

}  // namespace pelloran
