/*
 * Exercises level 5 where items, panels and views overlap: panels closed too soon, items used in
 * another order, and views left halfway. Scripts make the moves and check frames and views, while
 * direct queries cover what concerns the strip, the found clues and a clip's scale or alpha. The
 * clue list is compared in order, so a find made at the wrong time fails as surely as a missing
 * one.
 */
#include "support/play.h"

namespace pelloran {
namespace {

class Level5 : public testing::Test {
protected:
    // Asks the strip directly, for tests where one item matters and the rest of the strip does
    // not.
    bool holds(int item) { return player.scene()->strip().holds(item); }

    Player player{{.level = 5}};
};

TEST_F(Level5, OneFirmTiltIsHeardForEachVisitToTheFirstView) {
    // The first tilt of 1 is spent before the shoe is opened, so the tilt after shoe1 leaves it on
    // frame 2. Going back gives a new chance, which 0.3 and -0.3 do not use up; -0.31 does, and
    // object15 then appears.
    play(player, R"(wait 100; tap hit9; tap object2; tilt 1
        select 2; wait 500; tap shoe1; tilt 1; expect frame shoe 2
        tap close8; wait 500; tap backbtn; wait 100; select 2; wait 500
        tilt 0.3; tilt -0.3; expect frame shoe 2; tilt -0.31; wait 900; tap object15)");
}

TEST_F(Level5, TheScissorsComeBackUntilTheirThirdCutWhicheverThatIs) {
    walk(player, "level5", "The guitar");
    // The cuts are made on hitobj4, hitobj11 and hitobj2. Selecting item 7 again before the second
    // and third works only because it returned to the strip; after the third it must be gone.
    play(player, R"(tap hit7; select 7; tap hitobj4; expect hidden obj7; wait 300
        select 7; tap hitobj11; wait 300; select 9; wait 500; select 7; tap hitobj2; wait 2400)");
    EXPECT_FALSE(holds(7));
}

// The belt's sun, found while the guitar's panel stays open after its third tap, ranks first.
TEST_F(Level5, TheConeIsFoundWhenTheGuitarsPanelClosesAfterItsThirdTap) {
    walk(player, "level5", "The guitar");
    play(player, R"(select 4; wait 500; tap guitar1; tap guitar2; tap close11; wait 500
        select 1; wait 500; tap french1; tap french2; tap french3; tap french4; tap french5
        tap french6; tap french7; tap object18; tap close13; wait 500
        tap hit7; select 7; tap hitobj4; wait 300; select 7; tap hitobj11; wait 300; tap toy
        select 18; tap hitobj5; select 4; wait 500; tap guitar3; wait 1200)");
    // Only 1 is listed although the third tap on the guitar is done and 1200 ms have passed. The 4
    // joins it once object17 is taken and close11 is tapped, behind the 1 because the list keeps
    // the order of finding.
    EXPECT_THAT(player.scene()->clue().pusharr(), testing::ElementsAre(1));
    play(player, "tap object17; tap close11; wait 500");
    EXPECT_THAT(player.scene()->clue().pusharr(), testing::ElementsAre(1, 4));
    EXPECT_FALSE(holds(4)) << "its icon leaves at the same close";
}

TEST_F(Level5, OnlyTheLastBalloonStaysHoweverQuicklyTheyArePopped) {
    walk(player, "level5", "The last balloon");
    // Every panel is closed right after its pop, so the next balloon is opened while the last one
    // may still be settling. Items 12 and 13 leave the strip and 11, popped last, stays; when its
    // panel is closed after object14 is taken, 14 stands in its place.
    play(player, R"(select 12; wait 400; tap panel6_mc.balloon.hitballon; tap close6
        select 13; wait 400; tap panel4_mc.balloon.hitballon; tap close4
        select 11; wait 400; tap panel5_mc.balloon.hitballon; tap close5; wait 1000
        expect frame panel4_mc.balloon 5; expect frame obj11 6; expect strip 1 2 20 3 23 7 8 17 11
        select 11; wait 500; tap object14; tap close5; expect strip 1 2 20 3 23 7 8 17 14)");
    EXPECT_THAT(player.scene()->clue().pusharr(), testing::ElementsAre(4, 3, 2));
}

TEST_F(Level5, TheCardPulsesFromItsLastPieceBeingFoundToTheFirstBeingFitted) {
    play(player, R"(tap hit5; tap object20; tap backbtn; tap hit8; tap object19; tap backbtn
        tap hit10; tap object22; tap backbtn; wait 1000)");
    // Held by reference, so every later scale() reads the clip as it is at that moment.
    const Clip& face = player.clip("obj20.face");
    EXPECT_NEAR(face.scale(), 1, 1e-6);
    play(player, "tap hit11; tap object21; wait 1000");
    // With 20, 19 and 22 held the scale stayed at 1; item 21 completes the set and starts the
    // pulse, caught here at 0.6. Fitting item 22 must bring the scale back to 1.
    EXPECT_NEAR(face.scale(), 0.6, 1e-6);
    play(player, "select 20; wait 700; select 22; tap hitobj6; wait 1300");
    EXPECT_NEAR(face.scale(), 1, 1e-6);
}

TEST_F(Level5, ThePhoneHasNoPanelAndIsFaintWhileItIsHeldUp) {
    walk(player, "level5", "The grid");
    play(player, "tap phhit; expect hidden ophide");
    EXPECT_FALSE(answers(player, "close15"));
    play(player, "wait 500; select 3; expect hidden panel15_mc");
    // Exact comparison is fine here, since 0.5 and 1 have exact binary values; the animated scale
    // in the previous test needs a tolerance.
    EXPECT_EQ(player.clip("obj3").alpha(), 0.5);
    play(player, "tap backbtn; select 3; wait 500; tap close15");
    EXPECT_EQ(player.clip("obj3").alpha(), 1);
}

TEST_F(Level5, TheUnlockedVanShutsAgainAndShowsTheOrderFound) {
    walk(player, "level5", "The squeegee");
    play(player, R"(tap hit14; expect hidden hitpuz1
        expect frame n1 4; expect frame n2 3; expect frame n3 2; expect frame n4 1
        tap hita11; expect frame compart 4; expect hidden compart.object24)");
}

TEST_F(Level5, TheGlassIsCleanedAndItsTicketTurnedFromAfarAndOtherwiseLeadsNearer) {
    walk(player, "level5", "The squeegee");
    // With nothing selected hitobj9 leads to s15; with item 25 it cleans the glass and the view
    // stays bg1. Later a touch at 610 220 still leads nearer, while one on the ticket turns it to
    // frame 3 from afar.
    play(player, R"(select 24; wait 500; tap cloth1; tap cloth2; tap object25; tap close17; wait 500
        tap hitobj9; expect view s15; tap backbtn; wait 100
        select 25; tap hitobj9; expect view bg1; expect frame glass 2
        tap hit1; tap backbtn; wait 100; expect frame glass 2; touch 610 220; expect view s15
        tap backbtn; wait 100; tap ticket; expect view bg1; expect frame glass 3)");
    EXPECT_FALSE(holds(25));
}

TEST_F(Level5, TheSuitcaseStaysShutUntilTheTicketIsReadAndForgetsItsDials) {
    // The dials are set to 8, 0 and 2 extra taps around a single one on z3, yet the suitcase stays
    // on 2. After reopening, z1 is back on 1, so no turn is carried over.
    play(player, R"(tap hit12; tap object23; select 23; wait 500; tap suitcase1; wait 300
        tap z1 8; tap z3; tap z4 2; wait 500; expect frame suitcase 2
        tap close14; wait 500; select 23; wait 500; tap suitcase1; expect frame z1 1)");
}

TEST_F(Level5, TheSuitcaseStaysShutIfItIsPutAwayBeforeItSpringsOpen) {
    walk(player, "level5", "The suitcase");
    // The same dial taps as before, now with the clue known, but with no wait before close14. The
    // pending opening must be dropped with the panel, hence frame 1 on return.
    play(player, R"(select 23; wait 500; tap suitcase1; wait 300; tap z1 8; tap z3; tap z4 2
        tap close14; wait 500; select 23; wait 500; expect frame suitcase 1)");
}

TEST_F(Level5, TheKeyStaysInTheDoorWhenTheViewIsLeft) {
    walk(player, "level5", "Out through");
    play(player, R"(select 26; tap hitobj10; tap hit1; tap backbtn; tap handle2
        wait 2000; expect screen escapepage)");
}

}  // namespace
}  // namespace pelloran
