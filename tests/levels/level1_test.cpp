/*
 * Tests the finer rules of level 1: selection and its glow, locks and their clues, scenes that are
 * left midway, the clocks, the tune and the bonus stage. Each test starts with a fresh player,
 * usually walked to just before a named part of the walkthrough. From there scripts do what the
 * walkthrough does not. As a tap without an answer makes play throw, a script that runs to its end
 * is a check in itself.
 */
#include "support/play.h"

namespace pelloran {
namespace {

class Level1 : public testing::Test {
protected:
    /// 0 for none, 2 for the faint glow and 7 for the strong one.
    double glowOf(const std::string& name) {
        // A clip without a glow falls back to a default Glow, so the tests can compare numbers
        // without asking first whether there is one.
        return player.clip(name).glow().value_or(Glow{}).blur;
    }

    Player player{{.level = 1}};
};

TEST_F(Level1, ARefusedItemStaysSelectedUntilAMainViewIsShown) {
    walk(player, "level1", "The ashtray");
    // Leaving for the main view drops the selection but not the glows: the item falls to the faint
    // 2 while pos3 keeps 7.
    play(player, "tap hit4; select 3; tap back_btn");
    EXPECT_EQ(glowOf("obj3"), 2);
    EXPECT_EQ(glowOf("pos3"), 7);
    // Item 3 would work on ash1, so frame 1 shows that it is no longer selected. Item 2 is refused
    // there, but stays selected as no main view has come between.
    play(player, R"(tap hit4; tap ash1; expect frame ashtray 1
        tap back_btn; select 2; tap hit4; tap ash1; expect frame ashtray 1)");
    EXPECT_EQ(glowOf("obj2"), 7);
    EXPECT_EQ(player.scene()->selected(), 2);
}

TEST_F(Level1, EarlierSelectionsGlowFaintlyUntilAPanelCloses) {
    walk(player, "level1", "The roof locker");
    play(player, "select 2; select 4; select 3");
    EXPECT_THAT((std::array{glowOf("obj2"), glowOf("obj4"), glowOf("obj3")}),
                testing::ElementsAre(2, 2, 7));
    play(player, "select 5; select 3; tap close3");
    for (const char* name : {"obj2", "obj4", "obj3", "obj5", "pos3"})
        EXPECT_EQ(glowOf(name), 0) << name;
    // Closing the panel clears the glows but not the selection: item 3 is still used on the
    // ashtray and so is missing from the strip.
    play(player, "tap hit4; tap ash1; expect strip 2 4 5");
}

TEST_F(Level1, TheScrewdriverOnlyServesOnceTheNoteIsOutOfIt) {
    walk(player, "level1", "The basket");
    // Item 4 is tried on the mirror in three states: as found, with the note taken out but its
    // panel just closed, and selected once more. Only the last works, and it uses the item up. The
    // way back is then hidden until mir2 has been tapped.
    play(player, R"(tap hit1; select 1; select 4; tap close1; tap mir1; expect frame vanityMirror 1
        select 4; tap kn; tap close2; expect frame obj4 2
        select 4; tap object5; tap close2; expect frame obj4 1; tap mir1; expect frame vanityMirror 1
        select 4; expect hidden panel2_mc; tap mir1; expect hidden back_btn; expect strip 1 2 5
        tap mir2; expect shown back_btn)");
}

TEST_F(Level1, NoLockOpensBeforeItsClueHasBeenSeen) {
    walk(player, "level1", "The roof locker");
    play(player, R"(tap hit1; select 4; tap mir1; tap mir2; wait 600; tap back_btn
        tap backbutton; expect hidden hit3; tap backseat; wait 300; tap pre_btn)");
    // Each attempt starts in the view that the setup ended in, and the back_btn after it returns
    // there. An attempt that opened its lock would upset the ones that follow.
    for (const char* attempt : {
             "tap hit7; tap hits7; wait 300; tap s2; tap s3 2; tap s4 3",
             "tap hit3; tap hits9; wait 300; tap z1 2; tap z2; tap z3 3",
             "tap hit6; tap hits15; wait 300; tap k1; tap k3 2; tap k4 3",
             "tap hit8; tap hits18; wait 300; tap v1 2; tap v2; tap v4 3",
             "tap backbutton; tap hit3; tap hits11; wait 300; tap puzz.p1 3; tap p2; tap p3 2",
         }) {
        play(player, attempt);
        const std::string lockView(player.scene()->view());
        // An opened lock would lead to another view within this half second, so staying in the
        // same one means that the code was refused.
        play(player, "wait 500; expect view " + lockView + "; tap back_btn");
    }
}

TEST_F(Level1, TheAshtrayLosesNothingIfItIsLeftWhileItRuns) {
    walk(player, "level1", "The ashtray");
    // The view is left straight after each use, while the ashtray still runs. The later taps
    // succeed only if each step was completed all the same.
    play(player, R"(tap hit4; select 3; tap ash1; tap back_btn
        tap hit4; select 2; tap ash2; tap back_btn; tap hit4; select 8; tap clue8; tap specs)");
}

TEST_F(Level1, TheWipeCountsOnlyMovesOverTheDirtAndFadesItInSteps) {
    walk(player, "level1", "The wipe");
    // These 500 moves pass below the dirt and must not count, or the totals below would be reached
    // too early.
    play(player, "press cloth1; move 570 650; move 600 650 500; expect hidden back_btn");
    const auto dirtAfter = [&](int moves) {
        // One move goes to the first point and the rest to the second, so the count given is the
        // number of moves made over the dirt; for 1 the second call makes none.
        player.move({570, 320});
        player.move({600, 320}, moves - 1);
        return player.clip("wipe.dust").alpha();
    };
    // The totals run 159, 160, 260 and 419: the first fade comes exactly with move 160. The single
    // move after that is number 420 and finishes the wipe.
    EXPECT_EQ(dirtAfter(159), 1);
    EXPECT_EQ(dirtAfter(1), 0.8);
    EXPECT_EQ(dirtAfter(100), 0.6);
    EXPECT_EQ(dirtAfter(159), 0.4);
    play(player, "move 570 320; expect frame dustyMirror 6; wait 300; expect shown back_btn");
}

TEST_F(Level1, TheCandlesAreNotSeenUntilTheirLockWouldOpen) {
    walk(player, "level1", "The cake box");
    play(player, R"(tap hit9; select 12; tap openbox; tap knife1; tap knife2; tap back_btn
        expect hidden candles; tap hit9; expect shown candles; tap back_btn)");
    // Goes on with the walkthrough to show that the detour has not blocked the rest of the level.
    walkOn(player, "level1", "The door locker", "Out through");
}

TEST_F(Level1, AWindowLeftAsItBreaksEndsTheLevelOnTheNextVisit) {
    walk(player, "level1", "Out through");
    // A full second in the main view does not end the level; it takes the next visit to the
    // window.
    play(player, R"(tap hit10; select 13; tap glass1; tap hammerblue; tap back_btn; wait 1000
        expect view pg1; tap hit10; expect view end_page; expect hidden back_btn
        expect hidden options; wait 2000; expect screen escapepage)");
}

TEST_F(Level1, PausingStopsTheDisplayClockButNotTheLevelsOwn) {
    // The display stands at 00:00 until play is tapped, then runs for 61 s and shows 01:01, also
    // through the 5 s of the pause.
    play(player, R"(wait 2000; expect text time_txt 00:00; tap pause_mc; tap play_mc
        wait 61000; tap pause_mc; wait 5000; expect text time_txt 01:01)");
    EXPECT_FALSE(answers(player, "hit1"));
    // The level's own count has all of it: 2 + 61 + 5 = 68 seconds.
    EXPECT_EQ(player.shell().progress().timeCount(1), 68);
}

TEST_F(Level1, TheTuneFollowsTheLevelsOwnControls) {
    // The steps build on one another, so their order matters. After muting, pause and then play
    // leaves the tune silent, but two taps on pause bring it back.
    const std::pair<const char*, bool> steps[]{
        {"tap options; wait 500; tap sound; tap closeOp; wait 500; tap mute_mc", false},
        {"tap mute_mc", true},
        {"tap pause_mc", false},
        {"tap play_mc", true},
        {"tap mute_mc; tap pause_mc; tap play_mc", false},
        {"tap pause_mc; tap pause_mc", true},
    };
    for (const auto& [touches, playing] : steps) {
        play(player, touches);
        EXPECT_EQ(player.device().tunePlaying, playing) << touches;
        EXPECT_EQ(player.clip("mute").frame(), playing ? 1 : 2) << touches;
    }
    play(player, "tap pause_mc; tap mute_mc; tap play_mc");
    // Resuming by way of both controls must not start a second tune over the first.
    EXPECT_EQ(player.device().tunesAtOnce, 1);
    play(player, "tap home_mc; tap yes; wait 300; expect text score_txt 0");
    EXPECT_FALSE(player.device().tunePlaying);
}

TEST_F(Level1, TheScorePageKeepsTheStripOutOfReach) {
    walk(player, "level1_bonus", "Eight seconds");
    play(player, "tap home_mc; tap yes; wait 300");
    for (const char* name : {"obj4", "inventory", "next_inv"})
        EXPECT_FALSE(answers(player, name)) << name;
    // Skipping the score page must bring the strip back, or the bonus stage could not be played
    // on.
    play(player, "tap skip_btn; wait 500; expect shown inventory; expect shown prev_inv");
}

TEST_F(Level1, TheBonusStageEndsWithTheScoreStored) {
    walk(player, "level1_bonus");
    EXPECT_EQ(player.device().flushed.at("timeCount1"), 13);
}

TEST_F(Level1, TheBonusStageOffersOnlyItsBatchAndSurvivesTheScorePage) {
    walk(player, "level1_bonus", "The first five");
    play(player, "expect frame toolbox 1; tap bonus16");
    for (const char* name : {"hit1", "bonus18", "obj24"})
        EXPECT_FALSE(answers(player, name)) << name;
    // An item already found is drawn in full, one still to be found at half strength.
    EXPECT_EQ(player.clip("obj16").alpha(), 1);
    EXPECT_EQ(player.clip("obj24").alpha(), 0.5);

    // bonus16 was found before the score page and must stay found, so the other four complete the
    // batch.
    play(player, R"(tap home_mc; tap yes; wait 300; tap skip_btn; expect hidden invent_mc
        expect hidden panel_mc; expect hidden bonus16; expect strip 17 16 24 14 22
        tap bonus24; tap bonus22; tap backbutton; tap bonus17; tap bonus14
        wait 200; expect strip; wait 1699)");
    for (const char* name : {"backseat", "hit1", "bonus32"})
        EXPECT_FALSE(answers(player, name)) << name;
    // The next batch answers 200 + 1699 + 1 = 1900 ms after the last find, and not a millisecond
    // earlier.
    play(player, "wait 1; tap bonus32");
}

}  // namespace
}  // namespace pelloran
