#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "puzzles/puzzle.h"

namespace pelloran {

/// The frames that a lock's dials must show.
class Combination {
public:
    Combination(std::initializer_list<int> frames) : frames_(frames) {}
    /// For an order lock: the symbols of the order clue, in the order in which they were found.
    static Combination foundOrder() { return {}; }

    const std::vector<int>& in(const Scene& scene) const {
        return frames_.empty() ? scene.clue().pusharr() : frames_;
    }

private:
    Combination() = default;

    std::vector<int> frames_;
};

/// A row of dials that opens at one combination. How many frames a dial has is up to its drawing.
struct DialLock {
    /// The stem of the dials' names, after the path to their holder if they have one: "row.z".
    std::string dials;
    Combination target;
    /// Must hold at the press that completes the target.
    Condition gate{};
    /// From the building of the lock until its dials answer; without one they answer at once.
    std::optional<Duration> wiring{};
    /// If this holds then, they never do.
    Condition solved = never();
    Result result;

    Names uses() const {
        return joined(joined(namesOf(gate, "gate"), namesOf(solved, "solved")), result.uses());
    }

    void attach(Scene& scene, Clip& clip) const;
};

/// What a level's dial locks share: each has only its own dials, target, gate and actions.
struct DialLocks {
    std::string dials{};
    std::optional<Duration> wiring{};
    /// Its actions are each lock's own.
    Result result{};

    DialLock operator()(Combination target, Condition gate, Actions actions) const {
        return (*this)(dials, std::move(target), std::move(gate), std::move(actions));
    }
    DialLock operator()(std::string dials, Combination target, Condition gate,
                        Actions actions) const;

    /// The same locks, asking for their advert at another moment.
    DialLocks withAdvert(Result::Advert advert) const {
        DialLocks locks = *this;
        locks.result.advert = advert;
        return locks;
    }
};

}  // namespace pelloran
