/*
 * Draws a stroke behind a dragged cursor and collects the pattern's dots that the cursor overlaps.
 * A press on any dot starts it, moves extend it, and the release takes away the line and compares
 * the collected dots with the pattern. The collected set outlives the stroke, so a later one can
 * add what is missing.
 */
#include "puzzles/unlock_pattern.h"

#include <algorithm>

#include "stage/names.h"

namespace pelloran {
namespace {

constexpr LineStyle strokeStyle{.width = 3, .colour = 0x2442BB};

}  // namespace

void UnlockPattern::attach(Scene& scene, Clip& clip) const {
    clip.attach<UnlockPatternPlay>(scene, clip, *this);
}

UnlockPatternPlay::UnlockPatternPlay(Scene& scene, Clip& clip, const UnlockPattern& rules)
    : Puzzle(scene, clip), rules_(rules) {
    for (Clip* start : clip.series("s")) start->on(Event::press, [this] { begin(); });
}

Clip& UnlockPatternPlay::dot(int number) const {
    return clip()[numbered("s", number)];
}

std::vector<Clip*> UnlockPatternPlay::pattern() const {
    // The anchor must stay first, because extend() takes the front entry as the dot to lose.
    std::vector<Clip*> dots{&dot(rules_.anchor)};
    for (const int number : rules_.others) dots.push_back(&dot(number));
    return dots;
}

void UnlockPatternPlay::begin() {
    line().setStyle(strokeStyle);
    line().moveTo(clip().pointer());
    cursor().setVisible(true);
    cursor().startDrag();
    clip().listen(Signal::pointerMove, [this] { extend(); });
    clip().listen(Signal::pointerRelease, [this] { end(); });
}

void UnlockPatternPlay::extend() {
    const auto touched = [this](const Clip* other) { return cursor().overlaps(*other); };
    line().lineTo(clip().pointer());
    // Clears only the drawing; the listeners and the marked dots remain.
    if (std::ranges::any_of(clip().parent()->series("pen"), touched)) line().clear();

    const std::vector<Clip*> wanted = pattern();
    // Dots are handled in series order. If one move touches both the anchor and a dot outside the
    // pattern, the later of the two decides whether the anchor stays marked.
    for (const Clip* each : clip().series("s")) {
        if (!touched(each)) continue;
        if (std::ranges::count(wanted, each) != 0) {
            marked_.insert(each);
        } else {
            marked_.erase(wanted.front());
        }
    }
}

void UnlockPatternPlay::end() {
    clip().listen(Signal::pointerMove, {});
    clip().listen(Signal::pointerRelease, {});
    line().clear();
    cursor().stopDrag();
    cursor().setVisible(false);
    // Comparing sizes is enough, as only dots of the pattern enter the set. The pattern must not
    // name a dot twice: anchor 5 with others {1, 5} would need 3 entries, while the set could hold
    // only 2.
    if (marked_.size() == pattern().size() && rules_.gate.holds(scene())) succeed(rules_.result);
}

}  // namespace pelloran
