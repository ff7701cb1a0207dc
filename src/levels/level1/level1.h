// Level 1: a family saloon in a leafy street on a spring morning.

#pragma once

#include "scene/binding.h"
#include "scene/script.h"

namespace pelloran {
class Mainclass;
}

namespace pelloran::level1 {

enum Item {
    basket = 1,
    brush = 2,
    matches = 3,
    screwdriver = 4,
    note = 5,
    spectacleCase = 6,
    sprayBottle = 7,
    spectacles = 8,
    cloth = 9,
    sheath = 10,
    rescueKit = 11,
    knife = 12,
    hammer = 13,
};

enum class Flag : FlagId {
    ph1,       // the basket is open
    ph2,       // the toolbox is unlatched
    ph3,       // the toolbox is open
    ph4,       // the cap is off the screwdriver's handle
    ph5,       // the note is unrolled
    ph7,       // the screwdriver is in the vanity mirror's screw
    ph8,       // the vanity mirror is unscrewed
    ph9,       // the paper in the ashtray is burnt
    ph11,      // the ash is swept away
    ph14,      // the roof locker is unlocked
    ph15,      // the hatch in the back seat is unlocked
    ph16,      // the back seat's armrest is down
    ph17,      // the spectacle case is open
    ph18,      // the spectacles lie on the ashtray
    ph20,      // the engraving has been read through them
    ph21,      // the glove box is unlocked
    ph22,      // the spray bottle is at the dusty mirror
    ph23,      // the dusty mirror is sprayed
    ph24,      // the cloth is at the dusty mirror
    ph25,      // the dusty mirror is wiped
    ph26,      // the number on it has been read
    ph27,      // the cool box is unlocked
    ph28,      // the sheath is undone
    ph29,      // the knife is at the cake box
    ph30,      // the cakes have been seen
    ph31,      // the cake box's first string is cut
    ph32,      // its second string is cut
    ph33,      // the door locker is unlocked
    ph34,      // the hammer is at the window
    ph35,      // the window is struck
    ph36,      // the disc behind the vanity mirror has been read
    bonusvar,  // the bonus stage is on
};
using enum Flag;

Bindings props();
Bindings targets();
Bindings locks();

void setUp(Clip& clip, Mainclass& shell);

}  // namespace pelloran::level1
