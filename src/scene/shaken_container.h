#pragma once

#include <optional>
#include <string>
#include <vector>

#include "scene/binding.h"
#include "scene/close_ups.h"
#include "scene/script.h"

namespace pelloran {

/// Sideways readings of this many g or fewer, either way, are no tilt.
inline constexpr double firmTilt = 0.3;

/// Which of the device's readings move a shaken container on, while its item's panel is open.
struct Shake {
    /// Readings of this many g or fewer, either way, do not count.
    std::optional<double> threshold{};
    /// If set, the container hears only the first reading that counts after each showing of this
    /// view, once `delay` has passed; that reading is used up whether or not the panel is open.
    std::string onceAfter{};
    Duration delay{};
};

/// A panel's content that taps open, and that shaking the device or one more tap then empties
/// onto its last frame, where its object lies. Its icon shows how far it was opened. A drawing may
/// have one frame more, which a shake of the emptied container shows, with the object still there.
struct ShakenContainer {
    /// A control that shows the next frame, setting a flag.
    struct Tap {
        std::string control;
        AnyFlag opened;
    };

    int item;
    std::string panel;
    /// The content's name in its panel.
    std::string name;
    /// From frame 1 on, one a frame. The frame after them is the first that a shake moves on.
    std::vector<Tap> opening;
    /// Takes it from there to its last frame.
    std::string emptier;
    int lastFrame;
    AnyFlag emptied;
    std::string object;
    /// Emptying runs on by itself, one frame every 300 ms, from the frame after the first shaken
    /// one; otherwise the tap shows the last frame at once.
    bool runsOn = false;
    Shake shake{};
    /// As the close-up's.
    Condition spent = never();

    /// The first frame that a shake moves on.
    int shakenFrom() const { return static_cast<int>(opening.size()) + 1; }
    std::string path() const { return panel + "." + name; }

    Binding binding() const;
    CloseUp closeUp() const;
};

}  // namespace pelloran
