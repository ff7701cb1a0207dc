#include "levels/level7/level7.h"
#include "puzzles/dial_lock.h"
#include "puzzles/timing_game.h"
#include "puzzles/turn_count.h"

namespace pelloran::level7 {

Bindings locks() {
    const DialLocks dialLock{.dials = "z", .wiring = 300ms, .result = {300ms}};
    // The spares tin: the rally plate that is seen, reversed, in the mirror.
    const DialLock puzzleg1 = dialLock({6, 9, 4, 2}, ph1, {set(openmirror), goTo("s43")});
    // The radio box: the heights of the signal bars on the display.
    const DialLock puzzleg2 = dialLock({7, 4, 9, 8}, ph5, {set(opensignal), goTo("s4")});
    // The toolbox: the signs that light up under the marks of the full meter.
    const DialLock puzzleg3 = dialLock({4, 2, 1, 3}, ph21, {set(openbox), goTo("s14")});

    const TimingGame carpuzzle{
        .windows = {{44, 52}, {69, 74}, {101, 108}, {173, 176}},
        .gate = ph22,
        .result = {.actions = {set(opencar), release(leaflet), goTo("s17")}},
    };
    const TurnCount puzzclkrote{
        .needle = {"bigneedle", "hit", 260},
        .forward = 4,
        .backward = 3,
        .gate = ph24,
        .solved = openhandle,
        .result = {.actions = {set(openhandle), release(paceNotes), show("handle", 3)},
                   .advert = Result::Advert::afterActions},
    };

    return {
        {"puzzleg1", puzzleg1, {"s6"}},        {"puzzleg2", puzzleg2, {"s3"}},
        {"clorbox", puzzleg3, {"s13"}},        {"carpuzzle", carpuzzle},
        {"puzzclkrote", puzzclkrote, {"s21"}},
    };
}

}  // namespace pelloran::level7
