#include "levels/level1/level1.h"
#include "puzzles/dial_lock.h"

namespace pelloran::level1 {

Bindings locks() {
    const DialLocks lock{.wiring = 300ms, .result = {500ms}};
    // The roof locker: the row of pictures on the note.
    const DialLock puzzle1 = lock("s", {1, 2, 3, 4}, ph5, {set(ph14), release(note), goTo("s7")});
    // The hatch in the back seat: the shapes along the spiral on the disc.
    const DialLock puzzle2 = lock("p", {4, 2, 3, 1}, ph8 && ph36, {set(ph15), goTo("s11")});
    // The glove box: the things engraved in the ashtray, from the smallest to the largest.
    const DialLock puzzle3 = lock("z", {3, 2, 4, 1}, ph20, {set(ph21), goTo("s9")});
    // The cool box: the number in mirror writing.
    const DialLock puzzle4 = lock("k", {2, 1, 3, 4}, ph26, {set(ph27), goTo("s15")});
    // The door locker: the fruit on the cakes, by their candles.
    const DialLock puzzle5 = lock("v", {3, 2, 1, 4}, ph30, {set(ph33), goTo("s18")});

    return {
        {"puzzle", puzzle1, {"s6"}},     {"puzz", puzzle2, {"s10"}},   {"puz", puzzle3, {"s8"}},
        {"puzzlenum", puzzle4, {"s14"}}, {"hppuzz", puzzle5, {"s17"}},
    };
}

}  // namespace pelloran::level1
