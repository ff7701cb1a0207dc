/*
 * Lays out level 4 as tables of views, close-up panels, use rules and shaken containers, which
 * setUp() joins with the clips' bindings and hands to a ViewScene. The tables meet through flags,
 * clip names and frame numbers: using the screwdriver on target 1 sets use1 and shows frame 2 of
 * airrent, and vent() in view_props.cpp plays on from there. A frame changed here has to change in
 * the prop as well.
 */
#include "levels/level4/level4.h"

#include "scene/view_scene.h"

namespace pelloran::level4 {
namespace {

std::vector<View> views() {
    const std::vector<std::string> zoomarrg{"s9", "s15", "s3", "s13", "s7", "s10"};
    std::vector<View> all{
        {.label = "bg1",
         .routes = zoomarr(
             "hit", {"s2", "s6", "s6", "s16", "s12", "s11", "s21", "s22", "s19", "s17", "s1"})},
        {.label = "s1", .routes = zoomarr("hitg", zoomarrg)},
    };
    // One list feeds both directions: a label added to zoomarrg gets a route from s1 and a view
    // with s1 as its parent.
    for (const std::string& label : zoomarrg) all.push_back({.label = label, .parent = "s1"});
    return all;
}

/// Closing the panel sends its content to the icon's frame too.
CloseUp resetting(Item item, std::string panel, const std::string& content,
                  const std::vector<FrameRule>& frames, Condition spent = never()) {
    // The one list sets both frames. While use3 holds and symopen does not, a tray closed half
    // wiped on frame 4 goes back to 2.
    return {.item = item,
            .panel = std::move(panel),
            .icon = frames,
            .spent = std::move(spent),
            .onClose = {show(content, frames)}};
}

std::vector<CloseUp> closeUps() {
    // Rows without a taken() condition are clues, given up in locks() when the lock they explain
    // is solved: puzzlec1 releases the flyer, puzzlec2 the menu, puzzlec3 the ticket, and puzzlec5
    // the tin, the tray and the cookie.
    return {
        stepwise(fries, "panel1_mc", "carton", taken(key)),
        {pizzaBox, "panel4_mc", {{ph4, 2}}, taken(socks)},
        resetting(raceFlyer, "panel5_mc", "crush", {{opennum, 2}}),
        resetting(icebox, "panel7_mc", "icebox", {{!openpuz, 1}, {openpuz, 3}}, taken(tin)),
        {tin, "panel8_mc", {{ph6, 2}, {ph7, 3}}},
        {menu, "panel9_mc", {{openclue, 2}}},
        {wallet, "panel10_mc", {{ph9, 2}, {ph10, 3}}, taken(sewingKit)},
        {sewingKit, "panel11_mc", {}, taken(scissors)},
        {parcel, "panel12_mc", {{use2, 5}}, taken(cloth)},
        resetting(tray, "panel13_mc", "hash", {{use3, 2}, {symopen, 7}}),
        stepwise(popcorn, "panel14_mc", "carton", taken(coin)),
        resetting(ticket, "panel15_mc", "ticket", {{use4, 2}, {openticket, 3}}),
        resetting(handbag, "panel16_mc", "hand", {{!openlip, 1}, {openlip, 3}}, taken(lipstick)),
        {mirror, "panel17_mc", {{use6, 8}}, taken(brush)},
        {cookie, "panel19_mc", {{openpuzclue, 2}}},
        {hammerBox, "panel18_mc", {{openhammer, 2}}, taken(hammer)},
        {noodleBox, "panel20_mc", {}, taken(cookie)},
    };
}

std::vector<UseRule> uses() {
    // The hammer starts at frame 11 because frames 1 to 10 of the same clip belong to the
    // lipstick's drawing; the other rules start at frame 2.
    return {
        {screwdriver, 1, {set(use1), show("airrent", 2)}},
        {scissors, 2, {set(use2), show("panel12_mc.box", 2)}},
        {cloth, 3, {set(use3), show("panel13_mc.hash", 2)}},
        {coin, 4, {set(use4), show("panel15_mc.ticket", 2)}},
        {lipstick, 5, {set(use5), show("glass", 2)}},
        {spanner, 6, {set(use6), show("panel17_mc.miror", 2)}},
        {brush, 7, {set(use7), show("seat", 2)}},
        {key, 8, {set(use8), show("gear", 2)}},
        // Here and not on the glass's frame, so that every view entered later has its way back.
        {hammer, 9, {set(use9), hideBack(), show("glass", 11)}},
    };
}

}  // namespace

// Once open, the bag is emptied by shaking the device or by another touch; so are the socks, once
// they are unrolled.
std::vector<ShakenContainer> shaken() {
    return {
        {.item = bag,
         .panel = "panel2_mc",
         .name = "bag",
         .opening = {{"bhit", ph2}},
         .emptier = "bhit1",
         .lastFrame = 7,
         .emptied = shake,
         .object = "object4",
         .shake = {firmTilt},
         .spent = taken(pizzaBox)},
        {.item = socks,
         .panel = "panel3_mc",
         .name = "socks",
         .opening = {{"socks1", ph3}},
         .emptier = "socks2",
         .lastFrame = 6,
         .emptied = shake1,
         .object = "object6",
         .shake = {firmTilt},
         .spent = taken(raceFlyer)},
    };
}

void setUp(Clip& clip, Mainclass& shell) {
    const Content content{
        .style = ViewScene::risingStyle(),
        .closeUps = closeUps(),
        .uses = uses(),
        .shaken = shaken(),
        .bindings = joined({viewProps(), itemProps(), locks()}),
    };
    clip.attach<ViewScene>(clip, shell, content, views());
}

}  // namespace pelloran::level4
