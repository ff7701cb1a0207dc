/*
 * Lays out level 5 as tables and hands them, joined with the clips' bindings, to a ViewScene. An
 * item gets its panel and icon frames from closeUps() and its targets from uses(); it goes when
 * its spent condition holds, or when a rule in pickUps() or a solved lock releases it. Flags carry
 * progress between the tables and the props, which take over at the frames named here.
 */
#include "levels/level5/level5.h"

#include "scene/view_scene.h"
#include "stage/names.h"

namespace pelloran::level5 {
namespace {

Action fadePhoneIcon(double alpha) {
    return [alpha](Scene& scene, Clip&) { scene.strip().icon(phone).setAlpha(alpha); };
}

std::vector<View> views() {
    // s10 has no route from bg1: pressing the unlocked phone leads there through ball(). The icon
    // is dimmed for that view and restored on entering bg1.
    return {
        {.label = "bg1",
         .routes = zoomarr("hit", {"s1", "s2", "s3", "s4", "s5", "s6", "s12", "s7", "s5", "s9",
                                   "s8", "s16", "s15", "s13"}),
         .onEnter = {fadePhoneIcon(1), after(100ms, {uncoverOptions()})}},
        {.label = "s10", .onEnter = {fadePhoneIcon(0.5)}},
    };
}

std::vector<CloseUp> closeUps() {
    // A balloon popped before the last is spent at once, as ph3 && !m3 holds for the green one;
    // the last keeps its medal and is released when that is taken.
    return {
        {officeBag, "panel1_mc", {{use1, 4}}},
        {giftBox, "panel2_mc", {{use2, 10}}, taken(purse)},
        stepwise(purse, "panel3_mc", "purse"),
        {greenBalloon, "panel4_mc", {{m3, 6}}, ph3 && !m3},
        {redBalloon, "panel5_mc", {{m1, 6}}, ph4 && !m1},
        {yellowBalloon, "panel6_mc", {{m2, 6}}, ph5 && !m2},
        {medal, "panel7_mc"},
        stepwise(lighter, "panel9_mc", "lighter", taken(flame)),
        {sheet, "panel10_mc", {{use3, 7}}},
        stepwise(guitar, "panel11_mc", "guitar", taken(note)),
        stepwise(note, "panel12_mc", "note"),
        stepwise(fries, "panel13_mc", "fries", taken(kerchief)),
        {.item = suitcase,
         .panel = "panel14_mc",
         .icon = {{opensuit, 2}},
         .spent = taken(doorKey),
         .onClose = {when(!opensuit, {show("suitcase", 1)})}},
        {.item = phone,
         .panel = "panel15_mc",
         .icon = {{ph20, 2}, {opendraw, 3}, {openpuzz, 4}},
         .onClose = {when(ph20 && !opendraw, {show("phone", 2)})},
         .offered = !inView("s10")},
        {card, "panel16_mc", {{openclue, 3}}},
        stepwise(cloth, "panel17_mc", "cloth", taken(squeegee)),
    };
}

// Once unlaced, it is emptied by another touch, or by the one firm tilt that each showing of the
// first view lets the scene hear.
ShakenContainer shoeShaken() {
    return {.item = shoe,
            .panel = "panel8_mc",
            .name = "shoe",
            .opening = {{"shoe1", ph6}},
            .emptier = "shoe2",
            .lastFrame = 6,
            .emptied = shake,
            .object = "object15",
            .runsOn = true,
            .shake = {.threshold = firmTilt, .onceAfter = "bg1", .delay = 100ms},
            .spent = taken(lighter)};
}

UseRule cut(int target, Flag done, Action start) {
    // Three cuts share one pair of scissors, so the closing condition keeps them until use2, use4
    // and use11 are all set. The prop unhides the icon at the end of each cut.
    return {scissors, target, {set(done), hideIcon(scissors), start}, use2 && use4 && use11};
}

UseRule fit(int piece, Flag done, const std::string& mark) {
    // The piece is marked both in the panel and on the icon's face. Its flag is set first, so the
    // third piece fitted finds all three set and shows frame 2, where the card can be pressed.
    return {piece,
            6,
            {set(done), unhide("panel16_mc.card." + mark), unhide("inventory.obj20.face." + mark),
             when(use6 && use7 && use8, {show("panel16_mc.card", 2)})}};
}

std::vector<UseRule> uses() {
    return {
        {smallKey, 1, {set(use1), show("panel1_mc.officebag", 2)}},
        cut(2, use2, show("panel2_mc.giftbox", 2)),
        cut(4, use4, show("belt", 2)),
        cut(11, use11, show("belt", 4)),
        {flame, 3, {set(use3), show("panel10_mc.sheet", 2)}},
        {kerchief, 5, {set(use5), show("belt", 8)}},
        fit(leftPiece, use6, "a2"),
        fit(middlePiece, use7, "a3"),
        fit(rightPiece, use8, "a4"),
        {squeegee, 9, {set(use9), show("glass", 2)}},
        {doorKey, 10, {set(use10), show("door.handle", 3)}},
    };
}

std::vector<PickUpRule> pickUps() {
    std::vector<PickUpRule> rules{
        {medal,
         {showIcon(medal, 2), when(m1, {release(redBalloon)}), when(m2, {release(yellowBalloon)}),
          when(m3, {release(greenBalloon)})}},
    };
    const auto onceAllAreTaken = [&](std::initializer_list<int> items, const Action& action) {
        Condition all;
        for (const int item : items) all = all && taken(item);
        // Whichever item comes last must fire the action, so the same rule goes on all of them:
        // taking the scissors first finds the sheet missing and does nothing, and taking the sheet
        // then releases the bag.
        for (const int item : items) rules.push_back({item, {when(all, {action})}});
    };
    // If a piece is already on the card by then, jj() stops at its first test, after 500 ms.
    onceAllAreTaken({card, leftPiece, middlePiece, rightPiece}, jj);
    onceAllAreTaken({scissors, sheet}, release(officeBag));
    onceAllAreTaken({redBalloon, yellowBalloon, greenBalloon}, release(purse));
    return rules;
}

}  // namespace

void setUp(Clip& clip, Mainclass& shell) {
    const Content content{
        .style = ViewScene::risingStyle(),
        .closeUps = closeUps(),
        .uses = uses(),
        .pickUps = pickUps(),
        .shaken = {shoeShaken()},
        .bindings = joined({viewProps(), itemProps(), locks()}),
    };
    clip.attach<ViewScene>(clip, shell, content, views());
}

}  // namespace pelloran::level5
