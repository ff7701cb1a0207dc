/*
 * Lays out level 6 as tables of views, close-up panels and use rules, and hands them with the
 * props and locks to a ViewScene. Flags tie the tables to the locks: oiling the gears sets use1,
 * which is the gate of the lock in s22, and solving that sets opencolor and leads to s7.
 */
#include "levels/level6/level6.h"

#include "scene/view_scene.h"

namespace pelloran::level6 {
namespace {

std::vector<View> views() {
    std::vector<Route> ahead =
        zoomarr("hit", {"s4", "s6", "s43", "s43", "s8", "s11", "s14", "s16", "s20", "s20"});
    ahead.push_back({"nxtbut", "s1"});
    // A flag on a route is the one set by the lock in the view it leads to: s3 holds puzzlef6,
    // which sets opencar and returns to s4.
    return {
        {.label = "bg1", .routes = ahead},
        {.label = "s4", .routes = {{"hita", "s3", opencar}}},
        {"s3", "s4"},
        {.label = "s43", .routes = {{"hita1", "s22", opencolor}}},
        {"s22", "s43"},
        {"s7", "s43"},
        {.label = "s11", .routes = {{"hita3", "s24", openclue}}},
        {"s24", "s11"},
        {.label = "s16", .routes = {{"hita3", "s15", opensym}}},
        {"s15", "s16"},

        // Looking back, at the seat.
        {.label = "s1", .routes = zoomarr("hitj", {"s2", "s5", "s10", "s13", "s17"})},
        {"s2", "s1"},
        {"s5", "s1"},
        {"s10", "s1", {{"hita3", "s23", opennumber}}},
        {"s23", "s10"},
        {"s13", "s1", {{"hita3", "s12", opensymbol}}},
        {"s12", "s13"},
        {"s17", "s1"},
        {"s18", "s17"},
    };
}

std::vector<CloseUp> closeUps() {
    return {
        {postcard, "panel1_mc", {{ph2, 2}}},
        {roadMap, "panel2_mc", {{ph4, 2}}},
        {toolPouch, "panel3_mc", {}, taken(pryBar)},
        {cards, "panel4_mc", {{ph13, 2}}},
        {emptyBottle, "panel5_mc", {{use6, 2}, {ph20, 4}}, taken(oilSpray)},
    };
}

std::vector<UseRule> uses() {
    // The hammer sets no flag, unlike the others here. The oil fills the bottle that later gives
    // the oil spray, so target 6 comes before target 1 in play.
    return {
        {oilSpray, 1, {set(use1), show("gearing", 2)}},
        {penDrive, 2, {set(use2), show("car1.pendrive", 2)}},
        {pryBar, 3, {set(use3), show("clickcup", 2)}},
        {key, 4, {set(use4), block(), show("bluebox.keyhole", 2)}},
        {hammer, 5, {show("escapeglass", 2), hideBack()}},
        {oil, 6, {set(use6), show("panel5_mc.spreybott", 2)}},
    };
}

}  // namespace

void setUp(Clip& clip, Mainclass& shell) {
    const Content content{
        .style = ViewScene::sweepingStyle(),
        .closeUps = closeUps(),
        .uses = uses(),
        .bindings = joined({props(), locks()}),
    };
    clip.attach<ViewScene>(clip, shell, content, views());
}

}  // namespace pelloran::level6
