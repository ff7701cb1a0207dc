/*
 * Describes the two rooms of level 9, each the exit of the other, and attaches them to the clip as
 * a CameraScene. Close-ups and item uses are tied together by flags: using the scissors sets use4,
 * which also moves the blister pack's icon to frame 2. setUp gathers the style, tables and
 * bindings into one Content before the scene is attached.
 */
#include "levels/level9/level9.h"

#include "scene/camera_scene.h"

namespace pelloran::level9 {
namespace {

Room frontSeats() {
    // "pback_btn" is named both for zooming out and for leaving to bg2, so renaming the button
    // means changing both entries.
    return {
        .label = "bg1",
        .zooms = {{"hit1", 9.5},
                  {"hit2", 9},
                  {"hit3", 8},
                  {.hotspot = "hit4", .factor = 16, .onPress = {set(gap)}},
                  {"hit5", 8},
                  {"hit6", 9},
                  {"hit7", 10.5}},
        .zoomOutButton = "pback_btn",
        .exit = {"pback_btn", "bg2"},
    };
}

Room rearSeats() {
    return {
        .label = "bg2",
        .zooms = {{"hit1", 4},
                  {"hit2", 8},
                  {"hit3", 7},
                  {"hit4", 8},
                  {"hit5", 7.5},
                  {"hit6", 6},
                  {.hotspot = "hit7", .factor = 4, .offered = open4},
                  {.hotspot = "hit8", .factor = 6, .offered = open4},
                  {"hit9", 4}},
        .zoomOutButton = "vback_btn",
        .exit = {"vback_btn", "bg1"},
    };
}

SceneStyle style() {
    SceneStyle style = CameraScene::style();
    // This replaces the whole closeUps part of the camera's style, so a field not named here gets
    // its default, not the camera's value. The two points differ by 1138.05 in y but only 11.15 in
    // x.
    style.closeUps = {
        .blocker = "panel_stop_mc", .shown = {514.5, 322.1}, .hidden = {525.65, 1460.15}};
    return style;
}

std::vector<CloseUp> closeUps() {
    // The blister pack has a position of its own, 47.2 further along x than the style's shown
    // point. It and the rescue case are spent once the item inside is taken.
    return {
        {.item = postcard, .panel = "panel1", .onOpen = {set(gap1)}},
        {lunchBox, "panel2"},
        {.item = blisterPack,
         .panel = "panel3",
         .icon = {{use4, 2}},
         .spent = taken(fanButton),
         .position = Point{561.7, 329.15}},
        {pocketGame, "panel4"},
        {.item = rescueCase, .panel = "panel5", .icon = {{use6, 3}}, .spent = taken(hammer)},
    };
}

// Each target is drawn on its prop's first frame only, so it goes when the prop moves on.
std::vector<UseRule> uses() {
    // Where a rule sets a flag, it does so before showing the frame, so whatever that frame starts
    // finds the flag set. The hammer's rule sets none.
    return {
        {squeegee, 1, {set(use1), show("baseImage.glass", 2)}},
        {padlockKey, 2, {set(use2), show("baseImage.box", 2)}},
        {phone, 3, {set(use3), show("baseImage.charger", 2)}},
        {scissors, 4, {set(use4), show("panel3.obj6", 2)}},
        {fanButton, 5, {set(use5), show("baseImage.ac", 2)}},
        {screwdriver, 6, {set(use6), show("panel5.obj11", 2)}},
        {hammer, 7, {show("baseImage.window1", 2)}},
    };
}

}  // namespace

void setUp(Clip& clip, Mainclass& shell) {
    const Content content{
        .style = style(),
        .closeUps = closeUps(),
        .uses = uses(),
        .bindings = joined({props(), locks()}),
    };
    clip.attach<CameraScene>(clip, shell, content, std::vector{frontSeats(), rearSeats()});
}

}  // namespace pelloran::level9
