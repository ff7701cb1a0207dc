// The strip, the selection, the close-ups and item use, as level 2 has them.

#include "support/play.h"

namespace pelloran {
namespace {

// The order in which the strip holds the items matters to these tests: 2, 8, 14, 17 and 20 fill
// the first page, and 4, 11 and 1 start the second.
class Items : public testing::Test {
protected:
    /// With items 2, 8, 14, 17, 20, 4, 11 and 1 in the strip.
    Items() { walk(player, "level2", "The dice"); }

    bool glows(const std::string& name) { return player.clip(name).glow().has_value(); }

    Player player{{.level = 2}};
};

TEST_F(Items, TheStripPagesByFiveAndAnArrowIsOnOnlyWhereItLeads) {
    EXPECT_FALSE(answers(player, "prev_inv"));
    play(player,
         "expect shown obj20; expect hidden obj4; tap next_inv; expect hidden obj20; expect shown "
         "obj4");
    EXPECT_FALSE(answers(player, "next_inv"));
    EXPECT_EQ(player.clip("next_inv").alpha(), 0.5);
    // Item 4 is the sixth, so it takes the first slot of the second page.
    EXPECT_EQ(player.clip("obj4").position(), player.clip("pos1").position());
}

TEST_F(Items, OnTheThirdPageTheNextArrowStaysALittleBrighterUntilThePageIsLeft) {
    Scene& scene = *player.shell().bgClip()->attached<Scene>();
    // Eight items and these three make eleven, which puts 15 alone on the third page. Releasing it
    // empties that page while it is still the one shown.
    for (const int item : {9, 10, 15}) scene.pickUp(item);
    play(player, "select 15");
    scene.release(15);
    EXPECT_EQ(player.clip("next_inv").alpha(), 0.58);
    play(player, "tap prev_inv");
    EXPECT_EQ(player.clip("next_inv").alpha(), 0.5);
}

TEST_F(Items, AnIconIsTouchedOnItsSlotAndNowhereElseHoweverItIsTurned) {
    walkOn(player, "level2", "The dice", "The stamp");
    play(player, "select 22; touch 1166 198");  // the corner of the slanting knife's slot
    EXPECT_EQ(player.scene()->selected(), 21);
    // The two points are only 18 units apart in height, yet they must reach different slots.
    play(player, "select 22; touch 1214 180; wait 500; expect shown panel4_mc");  // the slot above
}

TEST_F(Items, ARemovalClosesTheGapAcrossPages) {
    play(player,
         "select 14; wait 500; tap bhit; tap bhit1; tap object15; tap close2; expect strip 2 8 17 "
         "20 4 11 1 15");
    // With 14 gone, item 4 moves up from sixth to fifth, that is from the first slot of the second
    // page to the last slot of the first.
    EXPECT_EQ(player.clip("obj4").position(), player.clip("pos5").position());
    play(player, "expect shown obj4; expect hidden obj14");
}

TEST_F(Items, APanelLiftsItsItemCoversViewsAndOptionsAndLetsOthersOnlyBeSelected) {
    play(player, "select 8; wait 500; expect hidden obj8");
    EXPECT_EQ(player.clip("panel7_mc").position(), (Point{540, 322}));
    EXPECT_EQ(player.scene()->selected(), 0);
    EXPECT_FALSE(answers(player, "hit9") || answers(player, "options"));
    // Item 8 is second in the strip, so its slot glows even though its icon is hidden.
    EXPECT_TRUE(glows("pos2"));

    // With a panel open, selecting 14 moves the glow to the third slot but does not open
    // panel2_mc.
    play(player, "select 14; wait 500; expect hidden panel2_mc");
    EXPECT_TRUE(glows("obj14") && glows("pos3") && !glows("pos2"));
    // The icon is back as soon as the panel is told to close, while the panel itself needs the 500
    // ms to go.
    play(player, "tap close7; expect shown obj8; wait 500; expect hidden panel7_mc");
    EXPECT_FALSE(glows("obj14") || glows("pos3"));
    EXPECT_TRUE(answers(player, "hit9") && answers(player, "options"));
}

TEST_F(Items, AnItemThatDoesNotFitIsOnlyDeselected) {
    play(player,
         "tap hit3; select 11; tap hitobj4; expect frame box 1; expect strip 2 8 14 17 20 4 11 1");
    EXPECT_EQ(player.scene()->selected(), 0);
    EXPECT_FALSE(glows("obj11"));
}

TEST_F(Items, AnItemReleasedWhileItsPanelIsOpenDoesNotComeBack) {
    // Closing a panel normally shows its icon again, as with obj8 above. Here item 2 must stay
    // away after close1, and the others keep their order without it.
    play(player, R"(select 2; wait 500; tap phone1; tap close1; wait 500
        tap hit5; wait 300; tap z1 5; tap z2 3; tap z3; tap z4; select 2; wait 500
        tap close1; wait 500; expect hidden obj2; expect strip 8 14 17 20 4 11 1)");
}

}  // namespace
}  // namespace pelloran
