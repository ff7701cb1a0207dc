/*
 * Judges the needle only when it is released: on the mark and with the gate holding, the mark's
 * actions run, and the result follows if the completing condition then holds.
 */
#include "puzzles/needle_on_mark.h"

namespace pelloran {

void NeedleOnMark::attach(Scene& scene, Clip& clip) const {
    clip.attach<NeedleOnMarkPlay>(scene, clip, *this);
}

Names NeedleOnMark::uses() const {
    Names names = joined(namesOf(gate, "gate"), namesOf(onMark, "on the mark"));
    names.push_back({Name::Kind::control, mark});
    return joined(joined(std::move(names), namesOf(complete, "complete")), result.uses());
}

NeedleOnMarkPlay::NeedleOnMarkPlay(Scene& scene, Clip& clip, const NeedleOnMark& rules)
    : NeedlePlay(scene, clip, rules.needle), rules_(rules) {
    arm();
}

void NeedleOnMarkPlay::released() {
    if (!touches(rules_.mark) || !rules_.gate.holds(scene())) return;
    perform(rules_.onMark, scene(), clip());
    // Tested after the actions, so it sees what they have just changed. While it fails the needle
    // stays armed, and a further release on the mark performs them again.
    if (!rules_.complete.holds(scene())) return;
    disarm();
    succeed(rules_.result);
}

}  // namespace pelloran
