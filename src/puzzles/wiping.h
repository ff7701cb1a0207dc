#pragma once

#include "puzzles/puzzle.h"

namespace pelloran {

/// A cloth, `item1`, to be rubbed over the dirt, `hit`, without touching the edges `re1` to `re4`.
/// The wiping begins on frame 2, and frames 3 to 6 are ever cleaner.
struct Wiping {
    Result result;

    void attach(Scene& scene, Clip& clip) const;
};

/// A wiping puzzle in play. Lifting the finger does not let go of the cloth; only an edge does.
class WipingPlay final : public Puzzle {
public:
    /// The count of moves over the dirt at which it is gone.
    static constexpr int lastCount = 466;

    WipingPlay(Scene& scene, Clip& clip, const Wiping& rules);

    /// None before the wiping has begun, or after its end.
    Clip* cloth() const { return clip().find("item1"); }

private:
    void grasp();
    void letGo();
    void drag();
    void startOver();
    void rub();

    const Wiping& rules_;
    int cnn_ = 1;  // the count of moves over the dirt
};

}  // namespace pelloran
