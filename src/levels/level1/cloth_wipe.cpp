/*
 * Lets a pressed cloth follow the pointer and counts the moves that leave it over the dirt: the
 * dirt fades at 160, 260 and 350, and the 420th solves the puzzle.
 */
#include "levels/level1/cloth_wipe.h"

namespace pelloran::level1 {
namespace {

struct Fade {
    int count;
    double alpha;
};
constexpr Fade fades[]{{160, 0.8}, {260, 0.6}, {350, 0.4}};

}  // namespace

void ClothWipe::attach(Scene& scene, Clip& clip) const {
    clip.attach<ClothWipePlay>(scene, clip, *this);
}

ClothWipePlay::ClothWipePlay(Scene& scene, Clip& clip, const ClothWipe& rules)
    : Puzzle(scene, clip), rules_(rules) {
    cloth().on(Event::press, [this] { grasp(); });
}

void ClothWipePlay::grasp() {
    // The offset keeps the grip: grasped at (110, 95), a cloth at (100, 80) goes to (190, 185)
    // when the pointer reaches (200, 200).
    clip().listen(Signal::pointerMove, [this, offset = cloth().position() - clip().pointer()] {
        cloth().setPosition(clip().pointer() + offset);
        if (cloth().overlaps(dirt())) rub();
    });
}

void ClothWipePlay::rub() {
    ++count_;
    for (const Fade& fade : fades) {
        if (count_ == fade.count) dirt().setAlpha(fade.alpha);
    }
    if (count_ == moves) succeed(rules_.result);
}

}  // namespace pelloran::level1
