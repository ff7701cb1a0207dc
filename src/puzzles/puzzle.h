#pragma once

#include "scene/scene.h"

namespace pelloran {

/// What follows when a puzzle is solved.
struct Result {
    /// When the full-screen advert is asked for: on the solving touch, or after the delay, just
    /// before or just after the actions.
    enum class Advert { atSuccess, beforeActions, afterActions, none };

    /// From the success to the actions; with none they run at once.
    Duration delay{};
    Actions actions{};
    Advert advert = Advert::atSuccess;
    /// Normally a result is dropped if its puzzle leaves the display during the delay. This one is
    /// not, and its actions have the scene for their `self`.
    bool outlivesView = false;

    Names uses() const { return namesOf(actions, "result"); }
};

/// A mini-puzzle in play. It is built anew, unsolved, whenever its clip is.
class Puzzle : public Attachment {
public:
    Puzzle(Scene& scene, Clip& clip) : scene_(scene), clip_(clip) {}

    Scene& scene() const { return scene_; }
    Clip& clip() const { return clip_; }

protected:
    /// Runs `arm` at once, or after the delay if there is one; 0 ms is the next turn of the loop.
    void wire(std::optional<Duration> delay, const Callback& arm) const;
    /// `result` must outlive the puzzle, as a level's tables do.
    void succeed(const Result& result) const;

private:
    Scene& scene_;
    Clip& clip_;
};

}  // namespace pelloran
