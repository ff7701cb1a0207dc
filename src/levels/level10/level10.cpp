/*
 * Describes level 10 as data and hands it to a CameraScene. The cab and the cargo bay lead to each
 * other through a zoom's arrival action, while "bg3" is entered from the laptop prop. Item uses
 * and puzzles set flags, which the props and the rooms then test.
 */
#include "levels/level10/level10.h"

#include "scene/camera_scene.h"

namespace pelloran::level10 {
namespace {

Room cab() {
    return {
        .label = "bg1",
        .zooms = {{"hit1", 7},
                  {"hit2", 7},
                  {"hit3", 9},
                  {"hit4", 6},
                  {"hit5", 5},
                  {"hit6", 5},
                  {"hit7", 8},
                  {.hotspot = "hit8", .factor = 5, .onArrival = {goTo("ss1")}}},
        .zoomOutButton = "pback_btn",
    };
}

Room cargoBay() {
    // Solving the road map sets open6 before it goes to "ss1", so this entry rule finds the flag
    // set and zooms to "hit3" at 7, not at the 4 in the table.
    return {
        .label = "ss1",
        .zooms = {{"hit1", 6},
                  {"hit2", 10.5},
                  {"hit3", 4},
                  {"hit4", 8},
                  {.hotspot = "hit5", .factor = 5, .onArrival = {goTo("bg1")}}},
        .zoomOutButton = "vback_btn",
        .onEnter = {when(open6, {forceZoom("hit3", 7)})},
    };
}

}  // namespace

void setUp(Clip& clip, Mainclass& shell) {
    // Each use sets a flag as well as showing frame 2, since the props restore from the flag: use1
    // brings the handbar back at frame 5.
    const Content content{
        .style = CameraScene::style(),
        .closeUps = {{notebook, "panel1"},
                     {trackCard, "panel2"},
                     {plantChart, "panel3"},
                     {.item = torch, .panel = "panel4", .spent = taken(battery)}},
        .uses = {{machete, 1, {set(use1), show("baseImage.handbar", 2)}},
                 {battery, 2, {set(use2), show("baseImage.cap", 2)}},
                 {spanner, 3, {set(use3), show("baseImage.nob", 2)}},
                 {doorKey, 4, {set(use4), show("baseImage.door", 2)}}},
        .bindings = joined({props(), locks()}),
    };
    const std::vector<Room> rooms{
        cab(),
        cargoBay(),
        {.label = "bg3", .exit = {"tback_btn", "ss1"}},
    };
    clip.attach<CameraScene>(clip, shell, content, rooms);
}

}  // namespace pelloran::level10
