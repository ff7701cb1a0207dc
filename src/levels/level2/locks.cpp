#include "levels/level2/level2.h"
#include "puzzles/dial_cube.h"
#include "puzzles/dial_lock.h"

namespace pelloran::level2 {

Bindings locks() {
    const DialLocks lock{.wiring = 300ms, .result = {500ms}};
    // The roof console: the four symbols, in the order in which they were found.
    const DialLock puzzlea1 = lock("a", Combination::foundOrder(), {}, {set(opena), goTo("s12")});
    // The glove box: the pips of the four dice on the phone.
    const DialLock puzzlea2 = lock("z", {6, 4, 2, 2}, open3, {set(open4), release(phone), show(2)});
    // The armrest: the sights along the trail on the map.
    const DialLock puzzlea3 =
        lock("p", {4, 2, 6, 5}, taken(map), {set(openp), release(map), goTo("s14")});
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
