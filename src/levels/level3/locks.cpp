#include "levels/level3/level3.h"
#include "puzzles/button_sequence.h"
#include "puzzles/dial_lock.h"
#include "puzzles/row_grid.h"

namespace pelloran::level3 {

Bindings locks() {
    const DialLocks lock{.wiring = 300ms, .result = {500ms}};
    // The second seat's safe: the four symbols, in the order in which they were found.
    const DialLock puzzleb1 =
        lock("a", Combination::foundOrder(), {},
             {set(openb), release(umbrella), release(card), release(piece), goTo("s14")});
    // The office bag: the hours of the three clocks on the tablet, which need not have been taken.
    const DialLock puzzleb2 =
        lock("z", {7, 10, 9}, openpuz, {set(openz), release(tablet), goTo("s8")});
    // The first-aid box: each arrow points the way that the route on the card leaves its square.
    const DialLock puzzleb3 = lock("p", {3, 4, 1, 4, 1, 4, 1, 3, 3}, taken(routeCard),
                                   {set(openp), release(routeCard), goTo("s3")});
    // The tablet: four batteries, charged one after the other.
    const RowGrid puzzleb4{.rowLength = 4, .result = {300ms, {set(openpuz), show(2)}}};
    // The luggage: the pictures on the ticket, from the fewest to the most.
    const ButtonSequence puzzleb5{
        .buttons = "puy.s",
        .gate = opennum,
        .result = {.actions = {set(openpuz1), release(ticket), show("panel13_mc.luggage", 3)}},
    };

    return {
        {"puzzle", puzzleb1, {"s15"}},
        {"puzz", puzzleb2, {"s9"}},
        {"puz1", puzzleb3, {"s4"}},
        {"puz", puzzleb4, {"s7"}},
        {"panel13_mc.luggage.puzz1", puzzleb5},
    };
}

}  // namespace pelloran::level3
