// Level 4: a two-seat coupé at a drive-in cinema, lit by the screen and littered with snacks.

#pragma once

#include "scene/binding.h"
#include "scene/script.h"
#include "scene/shaken_container.h"

namespace pelloran {
class Mainclass;
}

namespace pelloran::level4 {

enum Item {
    fries = 1,
    bag = 2,
    key = 3,
    pizzaBox = 4,
    socks = 5,
    raceFlyer = 6,
    icebox = 7,
    tin = 8,
    screwdriver = 9,
    menu = 10,
    wallet = 11,
    sewingKit = 12,
    scissors = 13,
    parcel = 14,
    cloth = 15,
    tray = 16,
    popcorn = 18,
    ticket = 19,
    coin = 20,
    handbag = 21,
    lipstick = 22,
    mirror = 23,
    brush = 24,
    spanner = 25,
    cookie = 26,
    hammerBox = 27,
    hammer = 28,
    noodleBox = 29,
};

/// The symbols of the order clue.
enum Sign { rocket = 1, planet = 2, bolt = 3, saucer = 4 };

enum class Flag : FlagId {
    broken,       // the glass is broken
    glasszoom,    // the lipstick has drawn the door locker's code
    openb,        // the rear locker of the console is unlocked
    openclue,     // the menu is unfolded, and has the front locker's code
    opengear,     // the gear lever's gaiter is open
    openhammer,   // the hammer box is open
    openlip,      // the handbag is unlocked
    openlock,     // the door locker is unlocked
    opennum,      // the flyer is smoothed out, and has the icebox's order
    openpuz,      // the icebox is unlocked
    openpuzclue,  // the cookie is cracked
    openticket,   // the ticket is scratched clear, and has the handbag's order
    openz,        // the front locker of the console is unlocked
    ph2,          // the bag is open
    ph3,          // the socks are unrolled
    ph4,          // the pizza box is open
    ph6,          // the tin's label is half peeled
    ph7,          // the tin's label is off
    ph9,          // the wallet is unfolded
    ph10,         // the wallet's pocket is open
    ph21,         // the glass has had one blow
    ph22,         // the glass has had two blows
    shake,        // the bag is emptied
    shake1,       // the socks are emptied
    symopen,      // the tray is wiped clean
    use1,         // the vent is unscrewed
    use2,         // the parcel's string is cut
    use3,         // the cloth is on the tray
    use4,         // the coin is on the ticket
    use5,         // the lipstick is on the glass
    use6,         // the mirror is unbolted
    use7,         // the seat is brushed
    use8,         // the gaiter's padlock is off
    use9,         // the hammer is at the glass
};
using enum Flag;

Bindings viewProps();
Bindings itemProps();
Bindings locks();
std::vector<ShakenContainer> shaken();

void setUp(Clip& clip, Mainclass& shell);

}  // namespace pelloran::level4
