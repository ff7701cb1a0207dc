#include "puzzles/needle_on_mark.h"

#include <algorithm>
#include <iterator>

namespace pelloran {

void NeedleOnMark::attach(Scene& scene, Clip& clip) const {
    clip.attach<NeedleOnMarkPlay>(scene, clip, *this);
}

Names NeedleOnMark::uses() const {
    Names names = namesOf(onMark, "on the mark");
    names.push_back({Name::Kind::control, mark});
    std::ranges::move(result.uses(), std::back_inserter(names));
    return names;
}

NeedleOnMarkPlay::NeedleOnMarkPlay(Scene& scene, Clip& clip, const NeedleOnMark& rules)
    : NeedlePlay(scene, clip, rules.needle), rules_(rules) {
    arm();
}

void NeedleOnMarkPlay::released() {
    if (!touches(rules_.mark) || !rules_.gate.holds(scene())) return;
    perform(rules_.onMark, scene(), clip());
    if (!rules_.complete.holds(scene())) return;
    disarm();
    succeed(rules_.result);
}

}  // namespace pelloran
