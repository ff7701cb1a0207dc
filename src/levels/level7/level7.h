// Level 7: a rally car in a workshop, under strip lights.

#pragma once

#include "scene/binding.h"
#include "scene/script.h"

namespace pelloran {
class Mainclass;
}

namespace pelloran::level7 {

enum Item {
    buttons = 1,  // gathered from two pieces, and used one at a time
    fuelCard = 2,
    lockerKey = 3,
    fuelCan = 4,
    cog = 5,
    gearLever = 6,
    strongbox = 7,
    leaflet = 8,
    wheelKey = 9,
    paceNotes = 10,
    hexKey = 11,
    fuse = 12,
};

enum class Flag : FlagId {
    k1,          // the first loose button is taken
    k2,          // the second loose button is taken
    ph1,         // the mirror has been looked into
    ph2,         // one button is fitted
    ph3,         // both buttons are fitted
    ph4,         // the left button is pressed
    ph5,         // the middle button is pressed, and the display has run
    ph6,         // the right button is pressed
    ph7,         // the fuel card is unfolded
    ph8,         // first gear is in
    ph9,         // second gear is in, and the hatch is open
    ph10,        // first pour: the can is lifted
    ph11,        // first pour: the can is tipped
    ph12,        // the meter shows a quarter
    ph13,        // second pour: the can is lifted
    ph14,        // second pour: the can is tipped
    ph15,        // the meter shows a half
    ph16,        // third pour: the can is lifted
    ph17,        // third pour: the can is tipped
    ph18,        // the meter shows three quarters
    ph19,        // fourth pour: the can is lifted
    ph20,        // fourth pour: the can is tipped
    ph21,        // the meter shows full, and the toolbox's code
    ph22,        // the track's leaflet is unfolded
    ph23,        // the seat's cushion is up
    ph24,        // the pace notes are open
    ph25,        // the door's switch is pressed
    pxx,         // the tank's cap is off
    openbox,     // the toolbox is unlocked
    opencar,     // the toy car has finished its lap
    openhandle,  // the needle has made its turns, and the drawer is open
    openmirror,  // the spares tin is unlocked
    opensignal,  // the radio box is unlocked
    use2,        // the fuel locker is unlocked
    use3,        // the gear lever is fitted
    use4,        // the can stands on the tank
    use5,        // the steering lock is off
    use6,        // the strongbox's cover is off
    use7,        // the strongbox has its cog
    use8,        // the switchboard has its fuse
};
using enum Flag;

/// Shows on the icon of the buttons how many of them are held.
Action countButtons();
/// Starts the filling of the meter that a pour has left owing.
Actions fillMeter();

Bindings buttonProps();
Bindings fuelProps();
Bindings viewProps();
Bindings itemProps();
Bindings locks();

void setUp(Clip& clip, Mainclass& shell);

}  // namespace pelloran::level7
