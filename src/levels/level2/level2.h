// Level 2: a classic touring car by a lake at dusk.

#pragma once

#include "scene/binding.h"
#include "scene/script.h"

namespace pelloran {
class Mainclass;
}

namespace pelloran::level2 {

enum Item {
    inkPad = 1,
    phone = 2,
    shirt = 3,
    paperBall = 4,
    knifeCase = 5,
    dispenser = 6,
    cube = 7,
    teddy = 8,
    screwdriver = 9,
    battery = 10,
    copperCoin = 11,
    note = 12,
    crank = 13,
    bag = 14,
    stamp = 15,
    inkedStamp = 16,
    book = 17,
    crayon = 19,
    paper = 20,
    knife = 21,
    silverCoin = 22,
    map = 23,
};

/// The symbols of the order clue.
enum Sign { heart = 1, moon = 2, star = 3, clover = 4 };

enum class Flag : FlagId {
    ph1,       // the bag is untied
    ph2,       // the ink pad is open
    ph4,       // the shirt is unfolded
    open1,     // the visor is down
    open2,     // the book is open
    open3,     // the phone is switched on, and has the glove box's code
    open4,     // the glove box is unlocked
    open5,     // the knife's case is open
    open7,     // the note is unfolded
    open9,     // the dispenser's shutter is up
    open10,    // the dispenser's coin slot is uncovered
    opena,     // the roof console is unlocked
    openp,     // the armrest is unlocked
    crush,     // the paper ball is smoothed out
    shake,     // the bag is emptied
    cubeopen,  // the cube is open
    use1,      // the stamp is inked
    use2,      // the book is stamped
    use3,      // the teddy's seam is cut
    use4,      // the box's tape is cut
    use5,      // the copper coin is spent
    use6,      // the paper is rubbed
    use7,      // the seat's patch is cut
    use12,     // the meter's cover is off
    use13,     // the meter has its battery
    use15,     // the silver coin is spent
};
using enum Flag;

Bindings viewProps();
Bindings itemProps();
Bindings locks();

void setUp(Clip& clip, Mainclass& shell);

}  // namespace pelloran::level2
