#pragma once

#include "puzzles/puzzle.h"

namespace pelloran::level1 {

/// A cloth, `cloth1`, to be rubbed over the dirt, `dust`, until that is gone.
struct ClothWipe {
    Result result;

    void attach(Scene& scene, Clip& clip) const;
};

/// A cloth wipe in play. Once grasped, the cloth follows the finger for good.
class ClothWipePlay final : public Puzzle {
public:
    /// How many moves of the cloth over the dirt it takes.
    static constexpr int moves = 420;

    ClothWipePlay(Scene& scene, Clip& clip, const ClothWipe& rules);

    Clip& cloth() const { return clip()["cloth1"]; }
    Clip& dirt() const { return clip()["dust"]; }

private:
    void grasp();
    void rub();

    const ClothWipe& rules_;
    int count_ = 0;
};

}  // namespace pelloran::level1
