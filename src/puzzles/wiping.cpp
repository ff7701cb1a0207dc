/*
 * Moves a cloth with the pointer and counts the moves that leave it over the dirt. The count
 * selects the look of the dirt through the stages and, at its last value, solves the puzzle.
 * Touching an edge drops the cloth and sets everything back.
 */
#include "puzzles/wiping.h"

#include <algorithm>

namespace pelloran {

void Wiping::attach(Scene& scene, Clip& clip) const {
    clip.attach<WipingPlay>(scene, clip, *this);
}

WipingPlay::WipingPlay(Scene& scene, Clip& clip, const Wiping& rules)
    : Puzzle(scene, clip), rules_(rules), count_(rules.firstCount) {
    // Covers a clip already on its dirty frame; the handler below covers later arrivals. The cloth
    // must exist on that frame, as arm() uses it without a check.
    if (clip.frame() == rules_.dirtyFrame) arm();
    clip.onFrame([this] {
        if (this->clip().frame() == rules_.dirtyFrame) arm();
    });
}

void WipingPlay::arm() {
    cloth()->on(Event::press, [this] { grasp(); });
}

void WipingPlay::grasp() {
    Point offset{};
    if (rules_.heldWhereGrasped) {
        // A cloth at (100, 80) grasped at (90, 70) keeps the offset (10, 10), so a pointer at
        // (120, 70) puts it at (130, 80).
        offset = cloth()->position() - clip().pointer();
    } else {
        cloth()->setPosition(clip().pointer());
    }
    clip().listen(Signal::pointerMove, [this, offset] {
        if (clip().shown()) drag(offset);  // the cloth stays put while its panel is closed
    });
}

void WipingPlay::letGo() {
    clip().listen(Signal::pointerMove, {});
}

void WipingPlay::drag(Point offset) {
    cloth()->setPosition(clip().pointer() + offset);
    const auto touched = [this](const Clip* part) { return cloth()->overlaps(*part); };
    if (!rules_.edges.empty() && std::ranges::any_of(clip().series(rules_.edges), touched))
        startOver();
    if (touched(&dirt())) rub();
}

void WipingPlay::startOver() {
    letGo();
    cloth()->setPosition(rules_.home);
    clip().show(rules_.dirtyFrame);
    count_ = 0;
}

void WipingPlay::rub() {
    ++count_;
    // All stages that hold are applied in order, so where two set the same property the later one
    // wins.
    for (const Wiping::Stage& stage : rules_.stages) {
        if (!stage.holdsAt(count_)) continue;
        if (stage.frame) clip().show(*stage.frame);
        if (stage.alpha) dirt().setAlpha(*stage.alpha);
    }
    // The count rises by one at a time, so it meets the last value exactly, provided that
    // `firstCount` lies below it.
    if (count_ != rules_.lastCount) return;
    letGo();
    cloth()->disarm();
    succeed(rules_.result);
}

}  // namespace pelloran
