#include "levels/level6/level6.h"
#include "puzzles/dial_lock.h"
#include "puzzles/tile_swap.h"

namespace pelloran::level6 {

Bindings locks() {
    const DialLocks dialLock{.dials = "z", .wiring = 300ms, .result = {300ms}};
    // The round hatch: the shapes on the gears, from the smallest to the largest.
    const DialLock puzzlef1 = dialLock({2, 3, 4}, use1, {set(opencolor), goTo("s7")});
    // The tape case: the heights of the radio's four bars. Frame 1 is the digit 0.
    const DialLock puzzlef2 = dialLock({6, 5, 3, 9}, use2, {set(opennumber), goTo("s10")});
    // The flap under the radio: the headings of the three legs on the road map.
    const DialLock puzzlef3 =
        dialLock({1, 4, 1}, ph4, {set(openclue), release(roadMap), goTo("s11")});
    // The drawer under the seat: what the three lassos have caught.
    const DialLock puzzlef4 = dialLock({4, 3, 5}, openclue, {set(opensymbol), goTo("s13")});
    // The locker over the windscreen: the suit that each of the four cards lacks.
    const DialLock puzzlef5 =
        dialLock({2, 3, 4, 5}, openclue, {set(opensym), release(cards), goTo("s16")});
    // The cool box: the picture on the postcard. A player who has just stepped back to it sees it
    // open all the same.
    const Action openInPlace = when(inView("s4"), {show("liquedcup", 2), hide("hita")});
    const TileSwap puzzlef6{
        .tiles = "z",
        .firstFrame = 2,
        .target = {{3}, {4}, {5}, {10}, {7}, {8}, {9}, {6}, {2}},
        .gate = ph2,
        .result = {.delay = 300ms,
                   .actions = {set(opencar), release(postcard), openInPlace, goTo("s4")},
                   .outlivesView = true},
    };

    return {
        {"puzzlef1", puzzlef1, {"s22"}}, {"puzzlef2", puzzlef2, {"s23"}},
        {"puzzlef3", puzzlef3, {"s24"}}, {"puzzlef4", puzzlef4, {"s12"}},
        {"puzzlef5", puzzlef5, {"s15"}}, {"puzzlef6", puzzlef6, {"s3"}},
    };
}

}  // namespace pelloran::level6
