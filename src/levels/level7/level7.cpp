/*
 * Describes level 7 as tables of views, close-ups and item uses, and attaches them to the clip as
 * a ViewScene. The tables meet the props through flags and frame names: a use rule sets a flag and
 * shows a frame, and the prop bound under that name carries on from there.
 */
#include "levels/level7/level7.h"

#include "scene/view_scene.h"

namespace pelloran::level7 {
namespace {

// Entering s11 ends what the tank began: petroltang raises the blocker, and the meter lowers it
// after filling. On the second pour ph14 is set and ph15 is not, so fillMeter starts the meter at
// frame 8.
std::vector<View> views() {
    return {
        {.label = "bg1", .routes = zoomarr("hit", {"s1", "s2", "s8", "s14", "s17", "s23", "s1"})},
        {.label = "s1", .routes = zoomarr("hitj", {"s4", "s12", "s43", "s9", "s15", "s21", "s22"})},
        {.label = "s2", .onEnter = {set(ph1)}},
        {"s4", "s1", {{"hita4", "s3", opensignal}}},
        {"s5", "s12"},
        {"s6", "s43"},
        {"s7", "s8"},
        {"s8", "bg1", {{"hita5", "s7", use2}}},
        {"s9", "s1"},
        {.label = "s11", .parent = "s12", .onEnter = fillMeter()},
        {"s12", "s1", {{"hita2", "s5"}, {"hita6", "s11"}}},
        {"s14", "bg1", {{"hita7", "s13", openbox}}},
        {"s18", "s17"},
        {"s20", "s21"},
        {"s21", "bg1", {{"hita8", "s20", use5}}},
        {"s22", "s1"},
        {"s43", "s1", {{"hita1", "s6", openmirror}}},
    };
}

std::vector<CloseUp> closeUps() {
    return {
        {fuelCard, "panel1_mc", {{ph7, 2}}},
        {strongbox, "panel2_mc", {{taken(leaflet), 2}, {use6, 3}, {use7, 4}}, taken(fuse)},
        {leaflet, "panel3_mc", {{ph22, 2}}},
        {paceNotes, "panel4_mc", {{ph24, 2}}},
    };
}

std::vector<UseRule> uses() {
    const Action fitButton{[](Scene& scene, Clip&) { scene.clip()["place1"].cycle(); },
                           {{Name::Kind::clip, "place1"}}};
    // The count must follow the fit, since place1 sets ph2 on frame 2: the first fit leaves 1 + 1
    // - 1 - 0 = 1. The two rules that may do nothing end with the flag that marks their use as
    // done.
    return {
        {buttons, 1, {when(k1 && k2, {fitButton, countButtons()})}, ph3},
        {lockerKey, 2, {set(use2), block(), show("keyhole.keyTurn", 2)}},
        {gearLever, 3, {set(use3), show("gearing", 2)}},
        {fuelCan, 4, {when(ph7, {set(use4), show("petroltang", 3)})}, use4},
        {wheelKey, 5, {set(use5), block(), show("lock.locks", 2)}},
        {hexKey, 6, {set(use6), show("panel2_mc.drimmer", 3)}},
        {cog, 7, {set(use7), show("panel2_mc.drimmer", 4)}},
        {fuse, 8, {set(use8), show("switchboard", 2)}},
    };
}

}  // namespace

void setUp(Clip& clip, Mainclass& shell) {
    const Content content{
        .style = ViewScene::sweepingStyle(),
        .closeUps = closeUps(),
        .uses = uses(),
        .pickUps = {{leaflet, {show("panel2_mc.drimmer", 2)}}},
        .bindings = joined({buttonProps(), fuelProps(), viewProps(), itemProps(), locks()}),
    };
    clip.attach<ViewScene>(clip, shell, content, views());
}

}  // namespace pelloran::level7
