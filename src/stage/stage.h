#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "stage/clip.h"

namespace pelloran {

/// The display tree, with the one finger and the time that drive it.
class Stage {
public:
    Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    Clip& root() const { return *root_; }
    /// Grows whenever the picture may have changed.
    std::uint64_t revision() const { return revision_; }
    /// The work done on clips so far, by which what a call costs can be measured.
    struct Effort {
        std::uint64_t clipsBuilt = 0;
        std::uint64_t clipsVisited = 0;  ///< by walks over the tree, for bounds, paths and removal
        std::uint64_t layoutsMade = 0;   ///< of texts, measured for the first time
    };
    const Effort& effort() const { return effort_; }

    /// Artwork from outside whose bounds are asked for before they are known is handed to
    /// `measure`, to be measured beside the game; until then it counts as having none. Each
    /// measure that comes grows the revision, as time next advances.
    using Measurer = std::function<void(const std::shared_ptr<const Artwork>&)>;
    void measureWith(Measurer measure) { measure_ = std::move(measure); }
    /// Whether a measure handed out is still to come.
    bool awaitingMeasures() const { return !awaited_.empty(); }

    Duration now() const { return scheduler_.now(); }
    std::optional<Duration> nextDue() const { return scheduler_.nextDue(); }
    void advance(Duration by);

    void press(Point point);
    void move(Point point);
    void release(Point point);
    Point pointer() const { return pointer_; }
    bool fingerDown() const { return down_; }

    /// Whether a tween runs anywhere.
    bool moving() const;
    /// What one touch may bring next, nearest to where the finger last was first, and last what
    /// may be brought from anywhere.
    std::vector<Prospect> prospects() const;

    /// Hands in a sensor reading: the sideways acceleration in g.
    void tilt(double x);
    double lastTilt() const { return tilt_; }

private:
    friend class Clip;

    Clip* under(Point point) const;
    static void deliver(Clip* clip, Event event);
    void broadcast(Signal signal);
    void await(const std::shared_ptr<const Artwork>& artwork);
    void takeMeasures();

    Scheduler scheduler_;
    std::uint64_t revision_ = 0;
    Effort effort_;
    Measurer measure_;
    std::vector<std::weak_ptr<const Artwork>> awaited_;
    std::shared_ptr<Clip> root_;
    std::vector<std::shared_ptr<Clip>> removed_;  // kept until the event in hand is over

    Point pointer_;
    bool down_ = false;
    std::weak_ptr<Clip> pressed_;
    double tilt_ = 0;
};

}  // namespace pelloran
