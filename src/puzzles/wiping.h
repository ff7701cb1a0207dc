#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "puzzles/puzzle.h"

namespace pelloran {

/// A cloth to be rubbed over some dirt until that is gone, counting the moves of the finger that
/// leave the cloth over it. Lifting the finger does not let go of the cloth; only an edge does.
struct Wiping {
    /// How clean the dirt looks while the count is from `count` to `through` (or at `count` alone):
    /// a frame of the puzzle, or an opacity of the dirt. A range lets a puzzle sent back to its
    /// dirty frame catch up at the next move.
    struct Stage {
        int count;
        int through = 0;
        std::optional<int> frame{};
        std::optional<double> alpha{};

        bool holdsAt(int moves) const {
            return moves >= count && moves <= std::max(count, through);
        }
    };

    std::string cloth;
    std::string dirt;
    /// The cloth can be grasped whenever the puzzle shows this frame.
    int dirtyFrame = 1;
    std::vector<Stage> stages{};
    /// The count when the puzzle is built, though not when an edge has started it over.
    int firstCount = 0;
    /// The count at which the dirt is gone.
    int lastCount;
    /// A touch of one of `edges`1, `edges`2, ... puts the cloth back at `home` and the puzzle on
    /// its dirty frame, and starts the count over. None if empty.
    std::string edges{};
    Point home{};
    /// The cloth keeps the place at which the finger grasped it; otherwise it jumps under the
    /// finger.
    bool heldWhereGrasped = false;
    Result result;

    Names uses() const { return result.uses(); }

    void attach(Scene& scene, Clip& clip) const;
};

class WipingPlay final : public Puzzle {
public:
    WipingPlay(Scene& scene, Clip& clip, const Wiping& rules);

    /// None while the puzzle does not show it.
    Clip* cloth() const { return clip().find(rules_.cloth); }
    Clip& dirt() const { return clip()[rules_.dirt]; }
    int movesLeft() const { return rules_.lastCount - count_; }

private:
    void arm();
    void grasp();
    void letGo();
    void drag(Point offset);
    void startOver();
    void rub();

    const Wiping& rules_;
    int count_;  // of moves over the dirt
};

}  // namespace pelloran
