/*
 * Assembles level 3 from tables of views, close-ups, item uses and shaken containers, and attaches
 * a ViewScene to run them. Tools used on props set flags that decide which frame is shown later.
 * Props also reveal symbols, and the order in which they were found opens the second seat's safe.
 * Solved locks release the clue items they needed.
 */
#include "levels/level3/level3.h"

#include "scene/view_scene.h"

namespace pelloran::level3 {
namespace {

std::vector<View> views() {
    // The lock in "s15" sets openb and goes to "s14", where the first entry shows the safe open on
    // frame 3. Setting seaopen keeps later entries from doing so again; from then on the seat's
    // flap leads to frames 4 and 5.
    return {
        {.label = "bg1",
         .routes = zoomarr(
             "hit", {"s1", "s2", "s3", "s5", "s6", "s8", "s10", "s12", "s14", "s17", "s11", "s18"}),
         .onEnter = {after(100ms, {uncoverOptions()})}},
        {.label = "s3", .routes = {{"hita1", "s4", openp}}},
        {.label = "s6", .routes = {{"hita2", "s7", openpuz}}},
        {.label = "s7", .parent = "s6"},
        {.label = "s8", .routes = {{"hita3", "s9", openz}}},
        {.label = "s14",
         .routes = {{"hitt", "s7", openpuz}},
         .onEnter = {when(openb && !seaopen, {set(seaopen), show("sec_seat", 3)})}},
    };
}

std::vector<CloseUp> closeUps() {
    // Items without a spent condition, such as the card and the tablet, are released by the locks
    // they help to solve. The onClose actions undo a passing state: the umbrella goes from its
    // near view on 7 back to 6, and luggage still locked goes back to 1.
    return {
        {shoe, "panel2_mc", {{ph2, 2}}, taken(card)},
        {chips, "panel4_mc", {{ph4, 2}, {ph12, 3}}, taken(routeCard)},
        {card, "panel3_mc", {{ph3, 2}}},
        {routeCard, "panel5_mc"},
        {.item = umbrella,
         .panel = "panel6_mc",
         .icon = {{use1, 6}},
         .onClose = {when(use1, {show("umberla", 6)})}},
        {tablet, "panel7_mc"},
        {bottle, "panel18_mc", {{openbott, 2}}, taken(sponge)},
        {tie, "panel8_mc", {{ph5, 2}}, taken(pen)},
        {pen, "panel17_mc", {{openpen, 5}}, taken(pin)},
        {piece, "panel9_mc"},
        {wallet, "panel10_mc", {{ph6, 2}}, taken(ticket)},
        {ticket, "panel11_mc", {{opennum, 2}}},
        {.item = luggage,
         .panel = "panel13_mc",
         .icon = {{openpuz1, 3}},
         .spent = taken(trousers),
         .onClose = {when(!openpuz1, {show("luggage", 1)})}},
        {sheath, "panel14_mc", {{ph10, 2}}, taken(knife)},
        {pillow, "panel15_mc", {{use4, 5}, {ph13, 6}}, taken(crank)},
    };
}

std::vector<UseRule> uses() {
    // The crank's rule leaves the way back open; the first turn in crankHole() is what hides it.
    // Until then, use5 restores the hole at frame 2.
    return {
        {tape, 1, {set(use1), show("panel6_mc.umberla", 2)}},
        {sponge, 2, {set(use2), show("seat", 2)}},
        {pin, 3, {set(use3), show("ball", 2)}},
        {knife, 4, {set(use4), show("panel15_mc.neck", 3)}},
        {crank, 5, {set(use5), show("hole", 2)}},
    };
}

// Once unzipped, the bag is emptied by shaking the device or by another touch; so is the pocket,
// once it is unbuttoned.
std::vector<ShakenContainer> shaken() {
    // Each container needs its own emptied flag, as a shared one would mark the trousers empty
    // once the bag was. The trousers have two opening steps, ph9 and ph11, before "pant3" can
    // empty them.
    return {
        {.item = bag,
         .panel = "panel1_mc",
         .name = "bag",
         .opening = {{"bhit", ph1}},
         .emptier = "bhit1",
         .lastFrame = 7,
         .emptied = shake,
         .object = "object2",
         .shake = {firmTilt},
         .spent = taken(shoe)},
        {.item = trousers,
         .panel = "panel12_mc",
         .name = "pant",
         .opening = {{"pant1", ph9}, {"pant2", ph11}},
         .emptier = "pant3",
         .lastFrame = 6,
         .emptied = shake1,
         .object = "object17",
         .shake = {firmTilt},
         .spent = taken(sheath)},
    };
}

}  // namespace

void setUp(Clip& clip, Mainclass& shell) {
    // Moving the piece's icon to frame 2 as it is picked up is what sets off the "obj12" binding,
    // which reveals the plane on that frame.
    const Content content{
        .style = ViewScene::style(),
        .closeUps = closeUps(),
        .uses = uses(),
        .pickUps = {{piece, {showIcon(piece, 2)}}},
        .shaken = shaken(),
        .bindings = joined({viewProps(), itemProps(), locks()}),
    };
    clip.attach<ViewScene>(clip, shell, content, views());
}

}  // namespace pelloran::level3
