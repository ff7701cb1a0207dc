#include "levels/level9/level9.h"
#include "puzzles/dial_lock.h"
#include "puzzles/tile_swap.h"

namespace pelloran::level9 {
namespace {

using enum Result::Advert;

/// Opens a holder now if its room is still shown; otherwise it is found open on the next visit.
Action opens(const char* room, const std::string& holder) {
    return when(inView(room), {show("baseImage." + holder, 2)});
}

// The lorry's load as the pocket game shows it.
TileSwap blue7() {
    const std::vector rocket{2, 5};
    const std::vector planet{6};
    const std::vector star{1, 3, 4};
    return {
        .tiles = "s",
        .target = {rocket, planet, star, rocket, star, star},
        .mark = Glow{.blur = 7, .strength = 7, .quality = 7},
        .gate = gap7,
        .result = {.delay = 300ms,
                   .actions = {set(open7), release(pocketGame), opens("bg2", "car")},
                   .outlivesView = true},
    };
}

}  // namespace

Bindings locks() {
    // The advert comes at once, or with the result: before the lunch box's, after the postcard's.
    const DialLocks dialLock{
        .dials = "s", .wiring = 0ms, .result = {.delay = 100ms, .outlivesView = true}};
    const DialLocks lateAdvert = dialLock.withAdvert(afterActions);
    const DialLocks earlyAdvert = dialLock.withAdvert(beforeActions);
    return {
        // The number on the parking permit. Frame 1 of a digit dial is 0.
        {"blue1", dialLock({6, 9, 3, 8}, gap, {set(open1), opens("bg1", "numbox")})},
        // The shapes of the neon sign, along its tube.
        {"blue2", dialLock({4, 2, 1, 3}, use1, {set(open2), opens("bg2", "keybox")})},
        // The letters on the postcard's towers, from the lowest up.
        {"blue3", lateAdvert({2, 18, 5, 1, 11}, gap1,
                             {set(open3), release(postcard), opens("bg1", "lett")})},
        // What lies in each compartment of the lunch box.
        {"blue4",
         earlyAdvert({3, 1, 4, 2}, gap2,
                     {set(open4), release(lunchBox), opens("bg2", "g1"), opens("bg2", "g2")})},
        // The keys that the shapes on the phone mark.
        {"blue5", dialLock({6, 9, 8, 7}, use3, {set(open5), opens("bg1", "numbox1")})},
        // The blades of each fan on the climate panel.
        {"blue6", dialLock({6, 8, 3, 9}, gap5, {set(open6), opens("bg2", "toy")})},
        {"blue7", blue7()},
    };
}

}  // namespace pelloran::level9
