#include "levels/level5/level5.h"
#include "puzzles/dial_lock.h"
#include "puzzles/sequence_grid.h"
#include "puzzles/unlock_pattern.h"

namespace pelloran::level5 {

Bindings locks() {
    const DialLocks lock{.wiring = 300ms, .result = {500ms}};
    // The tin van: the four symbols, in the order in which they were found.
    const DialLock puzzled1 =
        lock("l", Combination::foundOrder(), {},
             {set(openb), release(phone), release(medal), release(note), goTo("s13")});
    // The suitcase: the number on the ticket, which is seen from behind.
    const DialLock puzzled2 =
        lock("puy.z", {9, 1, 2, 3}, openticket, {set(opensuit), show("panel14_mc.suitcase", 3)});
    // The phone's grid: the cakes in the card, by their prizes.
    const SequenceGrid puzzled3{
        .sequence = {4, 2, 8},
        .gate = openclue,
        .result = {300ms,
                   {set(openpuzz), release(card), show(2), showIcon(phone, 4),
                    show("panel15_mc.phone", 5)}},
    };
    // The phone's lock screen: the stroke on the sheet.
    const UnlockPattern draw{
        .anchor = 1,
        .others = {4, 5, 6},
        .gate = openpattern,
        .result = {.actions = {set(opendraw), release(sheet), show("panel15_mc.phone", 4)},
                   .advert = Result::Advert::none},
    };

    return {
        {"puzzlex", puzzled1},
        {"suitcase.puzz1", puzzled2},
        {"puzz", puzzled3},
        {"phone.draw", draw},
    };
}

}  // namespace pelloran::level5
