#include "puzzles/wiping.h"

#include <algorithm>

namespace pelloran {
namespace {

constexpr int dirty = 2;
constexpr Point clothHome{-20, -6};

/// The counts that show a cleaner frame.
struct Cleaner {
    int from;
    int to;
    int frame;
};
constexpr Cleaner cleaner[]{{150, 154, 3}, {250, 253, 4}, {350, 352, 5}, {450, 455, 6}};

}  // namespace

void Wiping::attach(Scene& scene, Clip& clip) const {
    clip.attach<WipingPlay>(scene, clip, *this);
}

WipingPlay::WipingPlay(Scene& scene, Clip& clip, const Wiping& rules)
    : Puzzle(scene, clip), rules_(rules) {
    clip.onFrame([this] {
        if (this->clip().frame() == dirty) cloth()->on(Event::press, [this] { grasp(); });
    });
}

void WipingPlay::grasp() {
    cloth()->setPosition(clip().pointer());
    clip().listen(Signal::pointerMove, [this] {
        if (clip().shown()) drag();  // the cloth stays put while its panel is closed
    });
}

void WipingPlay::letGo() {
    clip().listen(Signal::pointerMove, {});
}

void WipingPlay::drag() {
    cloth()->setPosition(clip().pointer());
    const auto touched = [this](const Clip* part) { return cloth()->overlaps(*part); };
    if (std::ranges::any_of(clip().series("re"), touched)) startOver();
    if (touched(&clip()["hit"])) rub();
}

void WipingPlay::startOver() {
    letGo();
    cloth()->setPosition(clothHome);
    clip().show(dirty);
    cnn_ = 0;
}

void WipingPlay::rub() {
    ++cnn_;
    for (const auto& [from, to, frame] : cleaner) {
        if (cnn_ >= from && cnn_ <= to) clip().show(frame);
    }
    if (cnn_ != lastCount) return;
    letGo();
    cloth()->disarm();
    succeed(rules_.result);
}

}  // namespace pelloran
