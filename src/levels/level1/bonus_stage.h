#pragma once

#include <set>
#include <vector>

#include "scene/scene.h"

namespace pelloran::level1 {

/// The hidden-object round: of twenty things in the two main views, fifteen are to be found, five
/// at a time. The strip shows which.
class BonusStage {
public:
    BonusStage(Scene& scene, const Glow& foundGlow);
    BonusStage(const BonusStage&) = delete;
    BonusStage& operator=(const BonusStage&) = delete;

    /// The strip must be empty.
    void start();
    /// In the view shown, arms the objects that are sought and hides those that have been found.
    void bonushit();

private:
    void offerBatch(Duration armingDelay);
    void find(int object);
    void endBatch();

    Scene& scene_;
    Glow foundGlow_;
    std::vector<int> rarray_;  // the objects, in the order in which they are asked for
    std::vector<int> sought_;  // the batch that was armed last
    std::set<int> found_;
};

}  // namespace pelloran::level1
