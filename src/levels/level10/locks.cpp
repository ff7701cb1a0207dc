#include "levels/level10/level10.h"
#include "puzzles/button_maze.h"
#include "puzzles/dial_lock.h"
#include "puzzles/tile_swap.h"

namespace pelloran::level10 {
namespace {

// The road passes the markers 1, 2, 3, 4, 11, 5, 6, 7, 8, 9 and 10.
ButtonMaze roadMap() {
    const ButtonMaze::Button east{
        .steps = {{1, 2}, {3, 6}, {5, 12}, {7, 15}, {9, 18}},
        .sendsBack = {3, 5, 7, 9, 11},
    };
    const ButtonMaze::Button south{
        .steps = {{6, 14}, {8, 16}, {10, ButtonMaze::goal}},
        .sendsBack = {2, 3, 4, 5, 6, 8, 10, 11},
    };
    const ButtonMaze::Button west{
        .steps = {},
        .sendsBack = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
    };
    const ButtonMaze::Button north{
        .steps = {{2, 4}, {4, 8}, {.marker = 11, .frame = 10, .otherwise = true}},
        .sendsBack = {4, 6, 7, 8, 9, 10},
    };
    return {
        .buttons = {east, south, west, north},
        .onGoal = {set(open6), show("home", 4)},
        .result = {1500ms, {goTo("ss1")}, Result::Advert::afterActions},
    };
}

}  // namespace

Bindings locks() {
    const DialLocks dialLock{.dials = "s",
                             .wiring = 0ms,
                             .result = {.delay = 100ms, .advert = Result::Advert::afterActions}};
    // The toucans, frogs, butterflies and ants in the notebook. Frame 1 of a digit dial is 0.
    const DialLock car1 =
        dialLock({3, 6, 5, 8}, gap, {set(open1), release(notebook), show("baseImage.namej", 2)});
    // The stones that the jaguar has stepped on: JESSY.
    const DialLock car2 = dialLock({10, 5, 19, 19, 25}, taken(trackCard),
                                   {set(open2), release(trackCard), show("baseImage.screw", 2)});
    // The plants as the chart has them.
    const TileSwap car3{
        .tiles = "s",
        .target = {{1}, {7}, {5}, {8}, {6}, {9}, {2}, {3}, {4}},
        .mark = Glow{.blur = 7, .strength = 7, .quality = 7},
        .gate = gap2,
        .result = {300ms, {set(open3), release(plantChart), show("baseImage.swappuz", 2)}},
    };
    // The weather station's bars for sun, rain, wind and lightning. Its advert comes first.
    const DialLock car4 = dialLock.withAdvert(Result::Advert::beforeActions)(
        {8, 5, 7, 9}, gap4, {set(open4), show("baseImage.lap", 2)});
    // The shapes on the receiver, from the largest to the smallest.
    const DialLock car5 = dialLock({4, 3, 2, 1}, open6, {set(open5), show("baseImage.boxx1", 2)});

    return {
        {"car1", car1}, {"car2", car2}, {"car3", car3},
        {"car4", car4}, {"car5", car5}, {"car6", roadMap()},
    };
}

}  // namespace pelloran::level10
