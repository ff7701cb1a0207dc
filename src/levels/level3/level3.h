// Level 3: an airport taxi in a city on a rainy night, full of what a traveller left behind.

#pragma once

#include "scene/binding.h"
#include "scene/script.h"

namespace pelloran {
class Mainclass;
}

namespace pelloran::level3 {

enum Item {
    bag = 1,
    shoe = 2,
    chips = 3,
    card = 4,
    routeCard = 5,
    tape = 6,
    umbrella = 7,
    tablet = 8,
    bottle = 9,
    tie = 10,
    pen = 11,
    piece = 12,
    wallet = 13,
    ticket = 14,
    luggage = 15,
    trousers = 16,
    sheath = 17,
    knife = 18,
    pillow = 19,
    crank = 20,
    sponge = 22,
    pin = 23,
};

/// The symbols of the order clue.
enum Sign { crown = 1, drop = 2, plane = 3, leaf = 4 };

enum class Flag : FlagId {
    ph1,       // the bag is unzipped
    ph2,       // the shoe's insole is lifted
    ph3,       // the card is unfolded
    ph4,       // the chips are torn open
    ph5,       // the tie is turned over
    ph6,       // the wallet is open
    ph9,       // the trousers are unfolded
    ph10,      // the knife is out of its sheath
    ph11,      // the trousers' pocket is unbuttoned
    ph12,      // the chips are tipped out
    ph13,      // the pillow's stuffing is pulled out
    open1,     // the headrest is half unzipped
    open2,     // the headrest is open
    openb,     // the second seat's safe is unlocked
    openbott,  // the bottle's cap is off
    opennum,   // the ticket is unfolded, and has the luggage's order
    openp,     // the first-aid box is unlocked
    openpen,   // the pen is unscrewed
    openpuz,   // the tablet is lit, and has the office bag's code
    openpuz1,  // the luggage is unlocked
    openz,     // the office bag is unlocked
    seaopen,   // the safe has been seen standing open
    shake,     // the bag is emptied
    shake1,    // the trousers' pocket is emptied
    use1,      // the umbrella is mended
    use2,      // the seat is cleaned
    use3,      // the ball is burst
    use4,      // the pillow's seam is cut
    use5,      // the crank is on its spindle
};
using enum Flag;

Bindings viewProps();
Bindings itemProps();
Bindings locks();

void setUp(Clip& clip, Mainclass& shell);

}  // namespace pelloran::level3
