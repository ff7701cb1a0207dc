#pragma once

#include <optional>
#include <string>
#include <vector>

#include "scene/script.h"

namespace pelloran {

/// An item's close-up panel. Its close button is its child whose name begins with "close".
struct CloseUp {
    int item;
    std::string panel;
    /// The icon's frame once the panel has been closed.
    std::vector<FrameRule> icon{};
    /// If this holds when the panel is closed, the item has served and leaves the strip.
    Condition spent = never();
    Actions onOpen{};
    Actions onClose{};
    /// In place of the level's own position for panels.
    std::optional<Point> position{};
    /// While this does not hold, the item is selected like one without a panel.
    Condition offered{};
};

/// For something that is opened or emptied by taps: its icon shows the frame at which `prop`, in
/// its panel, was left.
CloseUp stepwise(int item, std::string panel, const std::string& prop, Condition spent = never());

/// How a level's panels come and go.
struct CloseUpStyle {
    std::string blocker;
    std::optional<Point> entersFrom{};  ///< otherwise from wherever it lies
    Point shown{};
    Point hidden{};
    Duration slide = 500ms;
    Event closesOn = Event::click;
    Duration closeDelay{};
};

/// Opens and closes a scene's panels, one at a time.
class CloseUps {
public:
    CloseUps(Scene& scene, CloseUpStyle style, std::vector<CloseUp> table);

    /// The item whose panel is open; 0 for none.
    int openItem() const { return open_ ? open_->item : 0; }
    /// False if the item has no panel, or one is open already.
    bool open(int item);
    /// Closes the item's panel without its button, if that is the one that is open.
    void dismiss(int item);
    /// The panels that a touch on an icon in sight would open.
    std::vector<Prospect> prospects() const;

private:
    void close();
    void cover(bool covered);

    Scene& scene_;
    CloseUpStyle style_;
    std::vector<CloseUp> table_;
    const CloseUp* open_ = nullptr;
};

}  // namespace pelloran
