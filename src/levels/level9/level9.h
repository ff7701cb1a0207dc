// Level 9: an electric car on a rooftop car park above a neon city. "bg1" is the front of the
// cabin, "bg2" the rear seats.

#pragma once

#include "scene/binding.h"
#include "scene/script.h"

namespace pelloran {
class Mainclass;
}

namespace pelloran::level9 {

enum Item {
    squeegee = 1,
    padlockKey = 2,
    postcard = 3,
    lunchBox = 4,
    phone = 5,
    blisterPack = 6,
    scissors = 7,
    fanButton = 8,
    pocketGame = 9,
    screwdriver = 10,
    rescueCase = 11,
    hammer = 12,
};

enum class Flag : FlagId {
    gap,    // the parking permit has been seen from near
    gap1,   // the postcard has been looked at
    gap2,   // the lunch box has been opened
    gap5,   // the climate panel is switched on
    gap7,   // the pocket game is switched on
    open1,  // the roof locker is open
    open2,  // the key safe is open
    open3,  // the glove box is open
    open4,  // the lockers under the rear seats are open
    open5,  // the console's locker is open
    open6,  // the toy robot is open
    open7,  // the toy lorry is open
    use1,   // the misted window is wiped
    use2,   // the flight case is unlocked
    use3,   // the phone is on the charger
    use4,   // the blister pack is cut open
    use5,   // the climate panel has its button
    use6,   // the rescue case is unscrewed
};
using enum Flag;

Bindings props();
Bindings locks();

void setUp(Clip& clip, Mainclass& shell);

}  // namespace pelloran::level9
