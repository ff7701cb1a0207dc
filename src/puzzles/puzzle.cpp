#include "puzzles/puzzle.h"

#include "shell/mainclass.h"
#include "stage/fault.h"

namespace pelloran {

void Puzzle::wire(std::optional<Duration> delay, const Callback& arm) const {
    if (!delay) return arm();
    clip_.after(*delay, arm);
}

void Puzzle::succeed(const Result& result) const {
    // What a solved puzzle left running would go on under its result, for as long as it is shown.
    if (clip_.keepsRunning())
        throw Fault(clip_.path() + " is solved, but keeps its timers running");
    if (result.advert == Result::Advert::atSuccess) scene_.shell().interAdFun();
    Clip& owner = result.outlivesView ? scene_.clip() : clip_;
    const auto apply = [&result, &scene = scene_, &owner] {
        if (result.advert == Result::Advert::beforeActions) scene.shell().interAdFun();
        perform(result.actions, scene, owner);
        if (result.advert == Result::Advert::afterActions) scene.shell().interAdFun();
    };
    if (result.delay == Duration::zero()) return apply();
    owner.after(result.delay, apply);
}

}  // namespace pelloran
