#include "levels/level4/level4.h"
#include "puzzles/button_sequence.h"
#include "puzzles/dial_lock.h"
#include "puzzles/wiping.h"

namespace pelloran::level4 {

Bindings locks() {
    // The icebox: the cars on the flyer, from the winner to the last.
    const ButtonSequence puzzlec1{
        .buttons = "puy.s",
        .gate = opennum,
        .result = {.actions = {set(openpuz), release(raceFlyer), show("panel7_mc.icebox", 3)}},
    };
    // The console's front locker: the snack at the end of each straw on the menu.
    const DialLock puzzlec2{
        .dials = "round.p",
        .target = {3, 4, 1, 2},
        .gate = openclue,
        .wiring = 300ms,
        .solved = openz,
        .result = {500ms, {set(openz), release(menu), show(2)}},
    };
    // The handbag: the suits on the ticket, from the smallest to the largest.
    const ButtonSequence puzzlec3{
        .buttons = "part.k",
        .gate = openticket,
        .result = {.actions = {set(openlip), release(ticket), show("panel16_mc.hand", 3)}},
    };
    // The door locker: the petals of the flowers on the glass.
    const DialLock puzzlec4{
        .dials = "g",
        .target = {4, 3, 2, 1},
        .gate = glasszoom,
        .wiring = 300ms,
        .solved = openlock,
        .result = {500ms, {set(openlock), show(2)}},
    };
    // The console's rear locker: the four symbols, in the order in which they were found.
    const DialLock puzzlec5{
        .dials = "symbol1.l",
        .target = Combination::foundOrder(),
        .wiring = 300ms,
        .solved = openb,
        .result = {500ms, {set(openb), release(tin), release(tray), release(cookie), show(2)}},
    };
    // The tray gets cleaner frame by frame, each for a few counts, so that a tray shown dirty
    // again by its panel's closer catches up; an edge of the panel takes the cloth away.
    const Wiping clean{
        .cloth = "item1",
        .dirt = "hit",
        .dirtyFrame = 2,
        .stages = {{.count = 150, .through = 154, .frame = 3},
                   {.count = 250, .through = 253, .frame = 4},
                   {.count = 350, .through = 352, .frame = 5},
                   {.count = 450, .through = 455, .frame = 6}},
        .firstCount = 1,
        .lastCount = 466,
        .edges = "re",
        .home = {-20, -6},
        .result = {10ms, {show(7)}, Result::Advert::none},
    };

    return {
        {"panel7_mc.icebox.puzz", puzzlec1}, {"puz", puzzlec2, {"s11"}},
        {"panel16_mc.hand.puzz1", puzzlec3}, {"lockpuz", puzzlec4, {"s22"}},
        {"symbolpuz", puzzlec5, {"s21"}},    {"panel13_mc.hash", clean},
    };
}

}  // namespace pelloran::level4
