/*
 * Builds the tables of level 2 and attaches a ViewScene that runs on them. Item uses set flags and
 * start prop animations; the flags then choose icon frames and unlock views. Pick-ups can reset a
 * prop or release items that have served. The frame numbers here must agree with those in the
 * props and locks.
 */
#include "levels/level2/level2.h"

#include "scene/view_scene.h"

namespace pelloran::level2 {
namespace {

std::vector<View> views() {
    return {
        {.label = "bg1",
         .routes = zoomarr("hit", {"s2", "s3", "s4", "s5", "s6", "s1", "s8", "s9", "s11", "s14",
                                   "s12", "s16", "s9"})},
        {.label = "s12", .routes = {{"hita1", "s13", opena}}},
        {.label = "s14", .routes = {{"hita2", "s15", openp}}},
        {.label = "s16", .routes = {{"hita3", "s17"}}},
    };
}

std::vector<CloseUp> closeUps() {
    // The frames are those at which each panel's prop comes to rest. For the dispenser, use5 gives
    // 6 while the crayon waits there; once it is taken that entry fails, and open10's frame 3 is
    // left for the other coin.
    return {
        {inkPad, "panel4_mc", {{ph2, 2}, {use1, 5}}, taken(inkedStamp)},
        {phone, "panel1_mc", {{open3, 2}}},
        {shirt, "panel6_mc", {{ph4, 2}}, taken(knifeCase)},
        {paperBall, "panel13_mc", {{crush, 2}}, taken(silverCoin)},
        {knifeCase, "panel3_mc", {{open5, 2}}, taken(knife)},
        {dispenser,
         "panel11_mc",
         {{open9, 2}, {open10, 3}, {use5 && !taken(crayon), 6}, {use15 && !taken(map), 7}}},
        {cube, "panel10_mc", {{cubeopen, 8}}, taken(dispenser)},
        {teddy, "panel7_mc", {{use3, 5}}, taken(note)},
        {note, "panel8_mc", {{open7, 2}}},
        {book, "panel5_mc", {{open2, 2}, {use2, 5}}},
        {paper, "panel12_mc", {{use6, 7}}},
        {map, "panel14_mc"},
    };
}

std::vector<UseRule> uses() {
    // The knife has three targets that may be cut in a free order, so its three rules share one
    // condition. With only the teddy and the box cut, use7 is unset and it does not hold yet.
    const Condition allCut = use3 && use4 && use7;
    return {
        {stamp, 1, {set(use1), show("panel4_mc.ink", 3)}},
        {inkedStamp, 2, {set(use2), show("panel5_mc.book", 3)}},
        {knife, 3, {set(use3), show("panel7_mc.teddy", 2)}, allCut},
        {knife, 4, {set(use4), show("box", 2)}, allCut},
        {knife, 7, {set(use7), show("seat", 2)}, allCut},
        {copperCoin, 5, {set(use5), show("panel11_mc.lighter", 4)}},
        {silverCoin, 5, {set(use15), show("panel11_mc.lighter", 7)}},
        {crayon, 6, {set(use6), show("panel12_mc.paper", 2)}},
        {screwdriver, 9, {set(use12), show("meter", 2)}},
        {battery, 10, {set(use13), show("meter", 7)}},
        {crank, 11, {show("window", 2), hideBack()}},
    };
}

std::vector<PickUpRule> pickUps() {
    // The dispenser is ready for the other coin after its first product, and spent after both.
    const Condition emptied = taken(crayon) && taken(map);
    // Both products share these actions, so either coin may come first. The first pick-up finds
    // emptied false and returns the dispenser to frame 3, where it takes a coin; the second
    // releases it. This relies on the item just picked up already counting as taken.
    const Actions dispensed{when(!emptied, {show("panel11_mc.lighter", 3)}),
                            when(emptied, {release(dispenser)})};
    // The book, note and paper have no spent condition in closeUps(), so taking the crank from the
    // unlocked roof console releases them.
    return {
        {crank, {release(book), release(note), release(paper)}},
        {crayon, dispensed},
        {map, dispensed},
    };
}

// Once untied, it is emptied by every reading of the device's sensor, or by another touch.
ShakenContainer bagShaken() {
    return {.item = bag,
            .panel = "panel2_mc",
            .name = "bag",
            .opening = {{"bhit", ph1}},
            .emptier = "bhit1",
            .lastFrame = 7,
            .emptied = shake,
            .object = "object15",
            .spent = taken(stamp)};
}

}  // namespace

void setUp(Clip& clip, Mainclass& shell) {
    // The joined lists bind "puz1" and "panel10_mc.cube" twice, as prop and as puzzle; for "puz1"
    // the lock sets open4, which its compartment tests.
    const Content content{
        .style = ViewScene::style(),
        .closeUps = closeUps(),
        .uses = uses(),
        .pickUps = pickUps(),
        .shaken = {bagShaken()},
        .bindings = joined({viewProps(), itemProps(), locks()}),
    };
    clip.attach<ViewScene>(clip, shell, content, views());
}

}  // namespace pelloran::level2
