/*
 * Holds the level's tables of views, routes and close-up panels, which setUp() passes with the
 * joined prop, target and lock bindings to a SaloonScene on the clip. The tables meet in the
 * flags: the lock in s6 sets ph14, for example, and the route from s7 to that lock tests it.
 */
#include "levels/level1/level1.h"

#include "levels/level1/saloon_scene.h"

namespace pelloran::level1 {
namespace {

/// The bonus stage is played in the main views alone.
std::vector<Route> hotspots(const std::vector<std::string>& views, std::vector<Route> others) {
    // Only the zoomarr() routes get `bonusvar`. `others` keep their own conditions, so backbutton
    // and pre_btn still join pg1 and pg2 while both are searched.
    for (Route& route : zoomarr("hit", views)) {
        route.closed = bonusvar;
        others.push_back(std::move(route));
    }
    return others;
}

std::vector<View> views() {
    std::vector<View> all{
        {"pg1", "",
         hotspots({"s12", "s5", "s9", "s4", "s2", "s15", "s7", "s18", "s16", "s19"},
                  {{"backbutton", "pg2"}})},
        {"pg2", "", hotspots({"s1", "s20"}, {{"hit3", "s11", !ph16}, {"pre_btn", "pg1"}})},
        {"s7", "pg1", {{"hits7", "s6", ph14}}},
        {"s9", "pg1", {{"hits9", "s8", ph21}}},
        {"s11", "pg2", {{"hits11", "s10", ph15}}},
        {"s15", "pg1", {{"hits15", "s14", ph27}}},
        {"s18", "pg1", {{"hits18", "s17", ph33}}},
        {.label = "s3", .parent = "pg1", .onEnter = {set(ph20)}},
        {.label = "s13", .parent = "pg1", .onEnter = {set(ph26)}},
        {.label = "s21", .parent = "pg1", .onEnter = {set(ph36)}},
        {"endpage", ""},
        {.label = "end_page", .parent = "", .onEnter = {complete()}},
    };
    // These have no routes or entry actions. A parent is a main view even when one close-up opens
    // from another: s6 is reached from s7, yet has pg1.
    for (const char* label : {"s2", "s4", "s5", "s6", "s8", "s12", "s14", "s16", "s17", "s19"})
        all.push_back({label, "pg1"});
    for (const char* label : {"s1", "s10", "s20"}) all.push_back({label, "pg2"});
    return all;
}

// The screwdriver is still needed once emptied: its panel is offered until the note is taken, and
// vanityMirror() accepts it only from then on.
std::vector<CloseUp> closeUps() {
    return {
        {basket, "panel1_mc", {{ph1, 2}}, taken(matches)},
        {.item = screwdriver,
         .panel = "panel2_mc",
         .icon = {{ph4, 2}, {taken(note), 1}},
         .offered = !taken(note)},
        {note, "panel3_mc", {{ph5, 2}}},
        {spectacleCase, "panel4_mc", {{ph17, 2}}, taken(spectacles)},
        {sheath, "panel5_mc", {{ph28, 2}}, taken(knife)},
        {rescueKit, "panel6_mc", {}, taken(hammer)},
    };
}

}  // namespace

void setUp(Clip& clip, Mainclass& shell) {
    const Content content{
        .style = SaloonScene::style(),
        .closeUps = closeUps(),
        .bindings = joined({props(), targets(), locks()}),
    };
    clip.attach<SaloonScene>(clip, shell, content, views());
}

}  // namespace pelloran::level1
