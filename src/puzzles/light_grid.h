#pragma once

#include <vector>

#include "puzzles/puzzle.h"

namespace pelloran {

/// A grid of cells `c1`, `c2`, ... that flash once and then light up when pressed. It is solved
/// when the cells of its answer are all lit. A subclass gives the rule by which they go dark again.
class LightGridPlay : public Puzzle {
public:
    /// A cell's frames.
    static constexpr int dark = 1;
    static constexpr int lit = 2;

    /// `result` must outlive the puzzle.
    LightGridPlay(Scene& scene, Clip& clip, const Result& result);

    std::vector<Clip*> cells() const { return clip().series("c"); }
    /// The cells that must be lit, in an order that the rule accepts.
    virtual std::vector<Clip*> answer() const = 0;

protected:
    /// From a wrong press until its cells go dark.
    static constexpr Duration resetDelay = 100ms;

    /// The cell has just been lit.
    virtual void pressed(Clip& cell) = 0;
    void showAll(int frame) const;

private:
    void arm();
    void press(Clip& cell);

    const Result& result_;
};

}  // namespace pelloran
