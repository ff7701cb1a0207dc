/*
 * Describes the four rooms of level 8, its close-ups and its item uses, and attaches them to the
 * clip as a CameraScene. Rooms hand over to each other through goTo, either when a zoom arrives or
 * by an exit button. Flags set here, such as openl and gap11, are the gates of the dial and
 * press-count locks, whose results in turn release items and change frames.
 */
#include "levels/level8/level8.h"

#include "scene/camera_scene.h"

namespace pelloran::level8 {
namespace {

Room cabin() {
    // Once the driver's door is opening, nothing leads away from it.
    const auto leadsTo = [](const char* view, const Condition& open) {
        return Actions{when(open && !gap10, {goTo(view)})};
    };
    // Solving puzzle8p sets open9 and goes to bg1, where the entry action zooms on hit12. By then
    // !open9 fails, so arriving at hit12 no longer leads to bg4. For hit19 the empty condition
    // leaves gap10 as the only bar.
    return {
        .label = "bg1",
        .zooms = {{"hit7", 5},
                  {"hit8", 7},
                  {"hit9", 9},
                  {.hotspot = "hit10", .factor = 5, .onArrival = leadsTo("bg3", !open78)},
                  {"hit11", 5},
                  {.hotspot = "hit12", .factor = 5, .onArrival = leadsTo("bg4", !open9)},
                  {.hotspot = "hit13", .factor = 12, .onPress = {set(openl)}},
                  {"hit14", 5},
                  {"hit15", 8},
                  {"hit16", 7},
                  {"hit17", 7},
                  {"hit18", 7},
                  {.hotspot = "hit19", .factor = 8, .onArrival = leadsTo("bg2", {})}},
        .zoomOutButton = "pback_btn",
        .onEnter = {when(open9, {forceZoom("hit12", 4)})},
    };
}

Room lounge() {
    return {
        .label = "bg2",
        .zooms = {{"hit1", 3},
                  {"hit2", 6},
                  {"hit3", 4},
                  {"hit4", 3},
                  {"hit5", 5},
                  {"hit6", 7},
                  {"hit7", 4}},
        .zoomOutButton = "vback_btn",
        .exit = {"backbtn1", "bg1"},
    };
}

std::vector<CloseUp> closeUps() {
    // One list serves both the icon and top1, which keeps them in step when the panel closes. The
    // frames match what the props show: 3 when puzzle7p sets open8, 4 when the chip card has been
    // read.
    const std::vector<FrameRule> strongboxStage{{gap5, 1}, {open8, 3}, {use2, 4}};
    // An item leaves play in one of two ways: the strongbox, wallet and spectacle case are spent
    // once their contents are taken, and the others are released by the result of the lock they
    // give the clue to.
    return {
        {greetingCard, "panel1"},
        {necklaceBox, "panel2"},
        {playingCards, "panel11"},
        {envelope, "panel3"},
        {.item = scroll, .panel = "panel4", .onOpen = {set(gap11)}},
        {.item = strongbox,
         .panel = "panel5",
         .icon = strongboxStage,
         .spent = taken(memoryCard),
         .onClose = {show("top1", strongboxStage)}},
        {drinksMenu, "panel6"},
        {.item = wallet, .panel = "panel7", .spent = taken(chipCard)},
        {camera, "panel8", {{use3, 5}}},
        {watch, "panel9"},
        {.item = spectacleCase, .panel = "panel10", .spent = taken(cloth)},
    };
}

std::vector<UseRule> uses() {
    // The second value is the number of the prop's target, so chipCard's 2 goes with "hitobj2".
    // The cloth sets no flag here because the watch sets gap7 itself on frame 3.
    return {
        {brassKey, 1, {set(use1), show("baseImage.lock1", 2)}},
        {chipCard, 2, {set(use2), show("panel5.top1.chip", 2)}},
        {memoryCard, 3, {set(use3), show("panel8.cam", 2)}},
        {cloth, 4, {show("panel9.clue1", 3)}},
        {carKey, 5, {set(use5), show("baseImage.door", 2)}},
    };
}

}  // namespace

void setUp(Clip& clip, Mainclass& shell) {
    const Content content{
        .style = CameraScene::style(),
        .closeUps = closeUps(),
        .uses = uses(),
        .bindings = joined({roomProps(), itemProps(), locks()}),
    };
    const std::vector<Room> rooms{
        cabin(),
        lounge(),
        {.label = "bg3", .exit = {"tback_btn", "bg1"}},
        {.label = "bg4", .exit = {"sback_btn", "bg1"}},
    };
    clip.attach<CameraScene>(clip, shell, content, rooms);
}

}  // namespace pelloran::level8
