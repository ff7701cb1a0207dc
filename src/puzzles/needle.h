#pragma once

#include <string>

#include "puzzles/puzzle.h"

namespace pelloran {

/// A needle that is turned by dragging round the puzzle's origin, which is its pivot.
struct Needle {
    std::string name;
    /// The needle's child that is tested against the marks.
    std::string tip;
    /// Added to the finger's angle, clockwise from the right, to give the needle's rotation.
    double offset;
};

/// The drag that all needles share. A subclass adds the rule that solves it.
class NeedlePlay : public Puzzle {
public:
    NeedlePlay(Scene& scene, Clip& clip, const Needle& needle)
        : Puzzle(scene, clip), needle_(needle) {}

    Clip& needle() const { return clip()[needle_.name]; }
    Clip& tip() const { return needle()[needle_.tip]; }

protected:
    void arm();
    /// Also ends a drag that is under way.
    void disarm();
    bool touches(const std::string& mark) const { return tip().overlaps(clip()[mark]); }

    /// On each move of the finger, before the needle follows it.
    virtual void moving() {}
    virtual void released() {}

private:
    void follow();
    void endDrag();

    const Needle& needle_;
};

}  // namespace pelloran
