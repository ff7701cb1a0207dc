#pragma once

#include <set>

#include "host/window.h"
#include "playtest/player.h"

namespace pelloran {

/// Milliseconds.
struct Timings {
    std::vector<double> newViews;
    std::vector<double> newViewsPaintedAhead;  ///< that needed no painting once they were drawn
    std::vector<double> knownViews;
    std::vector<double> movingFrames;
    double firstPicture = 0;
    int latePaintings = 0;
    double paintingTime = 0;  ///< of the processor, on all painting threads together
};

/// A player who draws every picture in a real window, and keeps the time that it takes.
class TimedPlayer final : public Player {
public:
    TimedPlayer(Window& window, int level);

    Timings timings() const;

protected:
    void deliver(const Callback& input) override;
    void pass(Duration time) override;

private:
    struct Cost {
        double own;       ///< the game's work, up to handing the picture to SDL
        double finished;  ///< until the picture is on the screen
        bool painted;     ///< whether what it shows had all been painted before
    };

    /// Nothing if the work left the picture as it was.
    std::optional<Cost> measure(const Callback& work);
    void count(const Cost& view);
    void lookAround();
    std::string place() const;

    Window& window_;
    Timings timings_;
    int lateBefore_;
    std::chrono::nanoseconds paintingBefore_;
    std::set<std::string> seen_;
    std::uint64_t rested_ = 0;  // the revision at which the game last came to rest
};

}  // namespace pelloran
