#pragma once

#include <string>
#include <vector>

#include "scene/binding.h"
#include "scene/close_ups.h"
#include "scene/script.h"
#include "scene/shaken_container.h"
#include "scene/strip.h"

namespace pelloran {

/// What happens when the selected item is used on a target.
struct UseRule {
    int item;
    int target;  ///< the number that ends the target's name
    Actions effect;
    /// If this holds after the effect, the item leaves the strip.
    Condition spent{};
};

/// What else happens when an item is picked up.
struct PickUpRule {
    int item;
    Actions effect;
};

/// The names and manners in which the kinds of scene differ.
struct SceneStyle {
    StripStyle strip;
    CloseUpStyle closeUps;
    std::string pickUpStem;
    Duration clockDelay{};  ///< from the building of the scene to the start of the level's clock
};

/// What every level has, however the player looks around it.
struct Content {
    SceneStyle style;
    std::vector<CloseUp> closeUps{};
    std::vector<UseRule> uses{};
    std::vector<PickUpRule> pickUps{};
    std::vector<ShakenContainer> shaken{};
    Bindings bindings{};
};

}  // namespace pelloran
