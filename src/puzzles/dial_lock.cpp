/*
 * Puts a row of dials into play under a gate, and makes a level's locks from their shared
 * settings.
 */
#include "puzzles/dial_lock.h"

#include "puzzles/dial_play.h"

namespace pelloran {
namespace {

class DialLockPlay final : public DialPlay {
public:
    DialLockPlay(Scene& scene, Clip& clip, const DialLock& rules)
        : DialPlay(scene, clip), rules_(rules) {
        wire(rules_.wiring, [this] {
            // `this->` is needed because the constructor's parameter hides scene().
            if (rules_.solved.holds(this->scene())) return;
            armDials(rules_.gate, [this] { succeed(rules_.result); });
        });
    }

    std::vector<Clip*> dials() const override { return clip().series(rules_.dials); }
    // Read afresh at each press, so an order lock follows the clue as it stands then.
    std::vector<int> combination() const override { return rules_.target.in(scene()); }

private:
    const DialLock& rules_;
};

}  // namespace

void DialLock::attach(Scene& scene, Clip& clip) const {
    clip.attach<DialLockPlay>(scene, clip, *this);
}

DialLock DialLocks::operator()(std::string dials, Combination target, Condition gate,
                               Actions actions) const {
    // Delay, advert and the rest come from the shared result; actions set there are replaced.
    Result opening = result;
    opening.actions = std::move(actions);
    return {.dials = std::move(dials),
            .target = std::move(target),
            .gate = std::move(gate),
            .wiring = wiring,
            .result = std::move(opening)};
}

}  // namespace pelloran
