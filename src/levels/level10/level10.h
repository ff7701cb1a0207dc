// Level 10: an expedition off-roader in a misty rain forest at dawn. "bg1" is the cab, "ss1" the
// cargo bay behind it, and "bg3" the road map on the laptop.

#pragma once

#include "scene/binding.h"
#include "scene/script.h"

namespace pelloran {
class Mainclass;
}

namespace pelloran::level10 {

enum Item {
    notebook = 1,
    trackCard = 2,
    machete = 3,
    plantChart = 4,
    torch = 5,
    battery = 6,
    spanner = 7,
    doorKey = 8,
};

enum class Flag : FlagId {
    gap,    // the notebook has been opened
    gap2,   // the plant chart has been unrolled
    gap4,   // the weather station shows its readings
    gap13,  // the laptop's lid has been lifted
    open1,  // the glove box behind the name plate is open
    open2,  // the letter locker is open
    open3,  // the tile cupboard is open
    open4,  // the laptop's case is open
    open5,  // the tool box is open
    open6,  // the car on the road map has come home
    use1,   // the chart is cut from the grab bar
    use2,   // the battery is in its bay
    use3,   // the nut that held the key is off
    use4,   // the key is in the rear door
};
using enum Flag;

Bindings props();
Bindings locks();

void setUp(Clip& clip, Mainclass& shell);

}  // namespace pelloran::level10
