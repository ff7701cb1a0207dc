#include "levels/level2/level2.h"
#include "puzzles/dial_cube.h"
#include "puzzles/dial_lock.h"

namespace pelloran::level2 {

Bindings locks() {
    // The roof console: the four symbols, in the order in which they were found.
    const DialLock puzzlea1{
        .dials = "a",
        .target = Combination::foundOrder(),
        .wiring = 300ms,
        .result = {500ms, {set(opena), goTo("s12")}},
    };
    // The glove box: the pips of the four dice on the phone.
    const DialLock puzzlea2{
        .dials = "z",
        .target = {6, 4, 2, 2},
        .gate = open3,
        .wiring = 300ms,
        .result = {500ms, {set(open4), release(phone), show(2)}},
    };
    // The armrest: the sights along the trail on the map.
    const DialLock puzzlea3{
        .dials = "p",
        .target = {4, 2, 6, 5},
        .gate = taken(map),
        .wiring = 300ms,
        .result = {500ms, {set(openp), release(map), goTo("s14")}},
    };
    // Every face of the cube: the small pattern at its centre.
    const DialCube puzzlea4{.target = {2, 4, 2, 5, 3, 6, 3, 4}};

    return {
        {"puzzle", puzzlea1, {"s13"}},
        {"puz1", puzzlea2, {"s6"}},
        {"puz", puzzlea3, {"s15"}},
        {"panel10_mc.cube", puzzlea4},
    };
}

}  // namespace pelloran::level2
