#include "levels/level8/level8.h"
#include "puzzles/dial_lock.h"
#include "puzzles/drag_maze.h"
#include "puzzles/needle_on_mark.h"
#include "puzzles/press_count_lock.h"
#include "scene/camera_scene.h"

namespace pelloran::level8 {
namespace {

Bindings dialLocks() {
    // The hats of the snowmen on the greeting card, from the smallest up.
    const DialLock puzzle1p{
        .dials = "s",
        .target = {1, 3, 2, 4},
        .gate = iconShows(greetingCard, 2),
        .result = {300ms, {set(open2), release(greetingCard), show("baseImage.puz1", 2)}},
    };
    // The gems of the necklace, from its star on.
    const DialLock puzzle2p{
        .dials = "s",
        .target = {6, 3, 5, 4, 2, 1},
        .gate = iconShows(necklaceBox, 2),
        .result = {300ms, {set(open1), release(necklaceBox), show(2)}},
    };
    // The pips of each suit on the playing cards. Frame 1 of a digit dial is 0.
    const DialLock puzzle3p{
        .dials = "s",
        .target = {6, 8, 9, 7},
        .gate = taken(playingCards),
        .result = {500ms, {set(open3), release(playingCards), show("baseImage.puz3", 2)}},
    };
    // How full each kind of glass is on the drinks menu.
    const DialLock puzzle6p{
        .dials = "s",
        .target = {3, 1, 2},
        .gate = iconShows(drinksMenu, 2),
        .result = {300ms, {set(open6), release(drinksMenu), show("baseImage.puz6", 2)}},
    };
    // The arrows on the signpost in the snow globe.
    const DialLock puzzle7p{
        .dials = "s",
        .target = {3, 4, 1, 2},
        .gate = openl,
        .result = {300ms, {set(open8), show("panel5.top1", 3)}},
    };
    // The number plate that the camera has caught in a mirror.
    const DialLock puzzle8p{
        .dials = "s",
        .target = {6, 9, 4, 5},
        .gate = use3,
        .wiring = 100ms,
        .result = {500ms, {set(open9), release(camera), goTo("bg1")}},
    };
    return {
        {"puzzle1p", puzzle1p}, {"puz2", puzzle2p},     {"puzzle3p", puzzle3p},
        {"puzzle6p", puzzle6p}, {"puzzle7p", puzzle7p}, {"puzzle8p", puzzle8p},
    };
}

Result atOnce(Actions actions) {
    return {.actions = std::move(actions), .advert = Result::Advert::afterActions};
}

// Each hand of the lounge's clock goes where the watch's does.
NeedleOnMark clockHand(Needle needle, const char* mark, Flag isSet) {
    return {
        .needle = std::move(needle),
        .mark = mark,
        .gate = gap7,
        .onMark = {set(isSet)},
        .complete = gap71 && gap8,
        .result = atOnce({show("baseImage.puz9", 2), release(watch)}),
    };
}

}  // namespace

Bindings locks() {
    // The sketch in the envelope shows which hole the ball goes into.
    const DragMaze puzzle4p{
        .gate = gap2,
        .result = atOnce({set(open78), release(envelope), goTo("bg1")}),
    };
    // The bells, sprigs of holly and snowflakes on the scroll.
    const PressCountLock puzzle5p{
        .presses = {3, 5, 7},
        .gate = gap11,
        .result =
            atOnce({set(open5), forceZoom("hit4", 4), release(scroll), show("baseImage.buttn", 2)}),
    };
    return joined({dialLocks(),
                   {
                       {"puzzle4p", puzzle4p},
                       {"puzzle5p", puzzle5p},
                       {"puzzle9p", clockHand({"bigneedle", "hit", 90}, "s8", gap71)},
                       {"puzzle10p", clockHand({"smallneedle", "hit1", -20}, "h8", gap8)},
                   }});
}

}  // namespace pelloran::level8
