#pragma once

#include <set>

#include "host/window.h"
#include "playtest/player.h"

namespace pelloran {

/// Milliseconds.
struct Timings {
    std::vector<double> newViews;
    std::vector<double> knownViews;
    std::vector<double> movingFrames;
    double firstPicture = 0;
    int latePaintings = 0;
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
    };

    /// Nothing if the work left the picture as it was.
    std::optional<Cost> measure(const Callback& work);
    std::string place() const;
    bool anythingTweens();

    Window& window_;
    Timings timings_;
    int lateBefore_;
    std::set<std::string> seen_;
    std::uint64_t rested_ = 0;  // the revision at which the game last came to rest
};

}  // namespace pelloran
