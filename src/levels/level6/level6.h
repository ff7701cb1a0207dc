// Level 6: an old pickup truck in a red desert at noon.

#pragma once

#include "scene/binding.h"
#include "scene/script.h"

namespace pelloran {
class Mainclass;
}

namespace pelloran::level6 {

enum Item {
    postcard = 1,
    emptyBottle = 2,
    oil = 3,
    penDrive = 4,
    roadMap = 5,
    toolPouch = 6,
    pryBar = 7,
    cards = 8,
    key = 9,
    hammer = 10,
    oilSpray = 11,
};

enum class Flag : FlagId {
    ph1,         // the bag is open
    ph2,         // the postcard is out of its envelope
    ph3,         // the round hatch has swung open
    ph4,         // the road map is unfolded
    ph6,         // the first board is off the glove box,
    ph7,         // the second,
    ph8,         // the third,
    ph9,         // the fourth,
    ph10,        // and the last
    ph11,        // the blue box's lid is up
    ph13,        // the cards are laid out
    ph20,        // the spray bottle has its head on
    opencar,     // the cool box is unlocked
    opencolor,   // the round hatch is unlocked
    opennumber,  // the tape case is unlocked
    openclue,    // the flap under the radio is down, and shows the lassos
    opensymbol,  // the drawer under the seat is unlocked
    opensym,     // the locker over the windscreen is unlocked
    use1,        // the gears are oiled
    use2,        // the pen drive is in the radio
    use3,        // the boards' nails are drawn
    use4,        // the key has turned in the blue box
    use6,        // the spray bottle is filled
};
using enum Flag;

Bindings props();
Bindings locks();

void setUp(Clip& clip, Mainclass& shell);

}  // namespace pelloran::level6
