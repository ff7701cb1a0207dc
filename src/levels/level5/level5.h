// Level 5: a camper van on a beach on a bright afternoon, packed for a birthday party.

#pragma once

#include "scene/binding.h"
#include "scene/script.h"

namespace pelloran {
class Mainclass;
}

namespace pelloran::level5 {

enum Item {
    fries = 1,
    shoe = 2,
    phone = 3,
    guitar = 4,
    smallKey = 5,
    officeBag = 6,
    scissors = 7,
    sheet = 8,
    giftBox = 9,
    purse = 10,
    redBalloon = 11,
    yellowBalloon = 12,
    greenBalloon = 13,
    medal = 14,
    lighter = 15,
    flame = 16,
    note = 17,
    kerchief = 18,
    leftPiece = 19,
    card = 20,
    rightPiece = 21,
    middlePiece = 22,
    suitcase = 23,
    cloth = 24,
    squeegee = 25,
    doorKey = 26,
};

/// The symbols of the order clue.
enum Sign { sun = 1, shell = 2, fish = 3, cone = 4 };

enum class Flag : FlagId {
    kl,           // the unlocked tin van has been seen standing open
    m1,           // the red balloon was popped last, and holds the medal
    m2,           // the yellow one was
    m3,           // the green one was
    openb,        // the tin van is unlocked
    openclue,     // the card is open, and has the grid's sequence
    opendraw,     // the phone is unlocked
    openpattern,  // the sheet shows the stroke for the phone
    openpuzz,     // the phone's grid is solved
    opensuit,     // the suitcase is unlocked
    openticket,   // the ticket is unfolded, and has the suitcase's code
    opentoy,      // the toy's flippers are spread
    ph3,          // the green balloon is popped
    ph4,          // the red one is
    ph5,          // the yellow one is
    ph6,          // the shoe is unlaced
    ph20,         // the phone is awake
    shake,        // the shoe is emptied
    use1,         // the office bag is unlocked
    use2,         // the gift's ribbon is cut
    use3,         // the sheet is warmed
    use4,         // the toy's upper belt is cut
    use5,         // the toy is wiped
    use6,         // the card has its left piece
    use7,         // the card has its middle piece
    use8,         // the card has its right piece
    use9,         // the glass is clean
    use10,        // the key is in the door
    use11,        // the toy's lower belt is cut
};
using enum Flag;

Bindings viewProps();
Bindings itemProps();
Bindings locks();

/// Makes the card's icon swell and shrink until a piece has been put on the card.
void jj(Scene& scene, Clip& self);

void setUp(Clip& clip, Mainclass& shell);

}  // namespace pelloran::level5
