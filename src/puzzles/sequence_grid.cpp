/*
 * Tracks how far the presses have followed a fixed order of cells. A match moves the position on;
 * any other press sets it to zero and schedules a reset that darkens the whole grid after a delay.
 */
#include "puzzles/sequence_grid.h"

#include "puzzles/light_grid.h"
#include "stage/names.h"

namespace pelloran {
namespace {

class SequenceGridPlay final : public LightGridPlay {
public:
    SequenceGridPlay(Scene& scene, Clip& clip, const SequenceGrid& rules)
        : LightGridPlay(scene, clip, rules.result), rules_(rules) {}

    std::vector<Clip*> answer() const override {
        std::vector<Clip*> wanted;
        for (const int cell : rules_.sequence) wanted.push_back(&clip()[numbered("c", cell)]);
        return wanted;
    }

private:
    bool comesNext(const Clip& cell) const {
        // The bound comes first, as the position equals the size once the sequence is complete.
        // The gate counts only at position 0, so losing it midway does no harm.
        return position_ < rules_.sequence.size() &&
               rules_.sequence[position_] == trailingNumber(cell.name()) &&
               (position_ > 0 || rules_.gate.holds(scene()));
    }

    void pressed(Clip& cell) override {
        // With the sequence {4, 2, 7}, pressing 4, 2, 4 gives positions 1, 2, 0: the wrong 4 does
        // not start a new attempt.
        position_ = comesNext(cell) ? position_ + 1 : 0;
        if (position_ == 0) cell.after(resetDelay, [this] { reset(); });
    }

    void reset() {
        showAll(dark);
        // Cleared again because a correct first press may have come during the delay, and its
        // light has just gone out.
        position_ = 0;
    }

    const SequenceGrid& rules_;
    std::size_t position_ = 0;  // how much of the sequence has been pressed
};

}  // namespace

void SequenceGrid::attach(Scene& scene, Clip& clip) const {
    clip.attach<SequenceGridPlay>(scene, clip, *this);
}

}  // namespace pelloran
