#include "puzzles/needle_on_mark.h"

namespace pelloran {

void NeedleOnMark::attach(Scene& scene, Clip& clip) const {
    clip.attach<NeedleOnMarkPuzzle>(scene, clip, *this);
}

NeedleOnMarkPuzzle::NeedleOnMarkPuzzle(Scene& scene, Clip& clip, const NeedleOnMark& rules)
    : NeedleDrag(scene, clip, rules.needle), rules_(rules) {
    arm();
}

void NeedleOnMarkPuzzle::released() {
    if (!touches(rules_.mark) || !rules_.gate.holds(scene())) return;
    perform(rules_.onMark, scene(), clip());
    if (!rules_.complete.holds(scene())) return;
    disarm();
    succeed(rules_.result);
}

}  // namespace pelloran
