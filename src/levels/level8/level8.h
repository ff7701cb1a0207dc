// Level 8: a limousine on a snowy mountain pass at night. "bg1" is the driver's cabin, "bg2" the
// lounge behind it.

#pragma once

#include "scene/binding.h"
#include "scene/script.h"

namespace pelloran {
class Mainclass;
}

namespace pelloran::level8 {

enum Item {
    greetingCard = 1,
    brassKey = 2,
    necklaceBox = 3,
    playingCards = 4,
    envelope = 5,
    scroll = 6,
    strongbox = 7,
    drinksMenu = 8,
    wallet = 9,
    chipCard = 10,
    camera = 12,
    watch = 13,
    spectacleCase = 14,
    cloth = 15,
    carKey = 16,
    memoryCard = 20,
};

enum class Flag : FlagId {
    gap1,    // the pouch's zip has been pulled
    gap2,    // the sketch of the maze has been seen
    gap5,    // the strongbox's lid has been lifted
    gap7,    // the watch is wiped and shows its time
    gap71,   // the clock's big hand has been set
    gap8,    // the clock's small hand has been set
    gap10,   // the door's button has been pressed: the driver's door opens
    gap11,   // the scroll has been unrolled
    open1,   // the gem lock is open
    open2,   // the hat lock is open
    open3,   // the card drawer is open
    open5,   // the service buttons are solved
    open6,   // the wine cooler is open
    open8,   // the strongbox's dials are solved
    open9,   // the safe is open
    open78,  // the glove box's maze is solved
    openl,   // the snow globe has been seen from near
    use1,    // the jewel cabinet is unlocked
    use2,    // the chip card is in the strongbox
    use3,    // the camera has its memory card
    use5,    // the car key is in the lounge's door
};
using enum Flag;

Bindings roomProps();
Bindings itemProps();
Bindings locks();

void setUp(Clip& clip, Mainclass& shell);

}  // namespace pelloran::level8
