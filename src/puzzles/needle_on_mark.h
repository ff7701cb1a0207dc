#pragma once

#include "puzzles/needle.h"

namespace pelloran {

/// A needle that is to be released on one mark. Several of them can make up one lock.
struct NeedleOnMark {
    Needle needle;
    std::string mark;
    /// Without it a release on the mark counts for nothing.
    Condition gate;
    /// What a release on the mark does. Dragging the needle off again does not undo it.
    Actions onMark;
    /// If this holds afterwards, the result follows.
    Condition complete;
    Result result;

    Names uses() const;

    void attach(Scene& scene, Clip& clip) const;
};

class NeedleOnMarkPlay final : public NeedlePlay {
public:
    NeedleOnMarkPlay(Scene& scene, Clip& clip, const NeedleOnMark& rules);

    Clip& mark() const { return clip()[rules_.mark]; }

private:
    void released() override;

    const NeedleOnMark& rules_;
};

}  // namespace pelloran
