/*
 * Plays the game by scripted taps and waits and checks its screens, saved progress, tune, links
 * and adverts. quickLevels swaps in levels that end at one press, so that a test can reach the
 * score and the carousel without solving anything. Values put into a QuietDevice before the Player
 * is made stand for an earlier session, and what the game saves is read back from its flushed map.
 * Clock times in the tests add up across steps, so changing one wait usually changes an expected
 * score or count.
 */
#include "support/play.h"

namespace pelloran {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// Levels 3 and 7 are completed by a press on "exit".
PlayerOptions quickLevels(PlayerOptions options = {}) {
    // The clock starts as the level is built, so the seconds count from entry and not from the
    // first press.
    const LevelClass quick{PELLORAN_SOURCE "/tests/fixtures/quick_levels",
                           [](Clip& clip, Mainclass& shell) {
                               shell.startClock();
                               clip["exit"].on(Event::press, [&shell] {
                                   shell.scoreFunc();
                                   shell.incFunc();
                                   shell.showEscapePage();
                               });
                           }};
    // This replaces any levels the caller had set, while the other options, such as the level,
    // store and settings, are kept.
    options.levels = {{"level3", quick}, {"level7", quick}};
    return options;
}

Settings withLinks() {
    // Level 7 alone has a walkthrough address, so level 3 can show what happens without one.
    return {.adverts = {},
            .links = {"https://game", "https://maker", "https://social", {{7, "https://seven"}}}};
}

TEST(Shell, TheMenuFollowsAHundredFramesAndASecondAndStartsTheTune) {
    Player player;
    // A hundred frames at 60 a second take 1,667 ms, and the second after them makes 2,667: at
    // 2,666 the first screen must still stand.
    play(player, "wait 2666; expect screen 1; wait 1; expect screen 2; expect shown banner");
    EXPECT_FALSE(player.device().tunePlaying);
    play(player, "wait 17; expect screen playPage; wait 1000; expect screen playPage");
    EXPECT_EQ(player.device().tuneStarts, 1);
    EXPECT_TRUE(player.device().awake);
    EXPECT_FALSE(player.stage().nextDue()) << "the menu does not let the game sleep";
}

TEST(Shell, TheCarouselOpensOnTheFirstLevelsBlocksWhileMovingAndEndsBothWays) {
    Player player;
    play(player, "wait 3000; tap play_btn");
    EXPECT_EQ(player.clip("comlevel").position().x, -6480);
    EXPECT_TRUE(answers(player, "levl5"));
    // The move takes 1,000 ms. At 999 no control may answer yet, and one millisecond later the
    // page of levl10 does.
    play(player, "tap prevlevel; expect hidden prevlevel; wait 999");
    EXPECT_THAT(player.controls(), IsEmpty());
    play(player, "wait 1");
    EXPECT_TRUE(answers(player, "levl10"));
    EXPECT_FALSE(answers(player, "levl5"));

    player.goToButtonOf(18);
    // Nothing is stored here, so level 17 is open and level 18 is still closed; the two buttons
    // differ by their frame.
    play(player,
         "expect hidden nextlevel; expect shown prevlevel; expect frame levl18 1; expect frame "
         "levl17 2");
    EXPECT_FALSE(answers(player, "levl18"));
}

TEST(Shell, TheCarouselKeepsItsPageExceptAfterThePlayButtonOrLevelSeventeen) {
    // The tap on levl7 after nextbtnn works only if the carousel came back to the page of that
    // level.
    Player player(quickLevels({.level = 7}));
    play(player,
         "tap exit; tap nextbtnn; tap levl7; wait 10; tap options; wait 500; tap menuBtn; tap "
         "play_btn");
    EXPECT_TRUE(answers(player, "levl1"));
    player.enterLevel(17);
    play(player, "expect shown loader_mc; tap options; wait 500; tap levelSelectBtn");
    EXPECT_TRUE(answers(player, "levl1"));
}

TEST(Shell, TheClockRunsThroughOptionsAndBackgroundAndRestsWhileTheLevelIsLeft) {
    Player player(quickLevels({.level = 3}));
    // The waits inside the level add up to 5.5 s, with the options open and in the background
    // included, and count as 5. The 60 s spent on the level selection add nothing.
    play(player,
         R"(tap options; wait 2000; tap closeOp; wait 500; tap options; wait 500; tap closeOp
        background; wait 2000; foreground; tap options; wait 500; tap levelSelectBtn; wait 60000)");
    EXPECT_EQ(player.shell().progress().timeCount(3), 5);
    // Another 90 s bring the count to 95, and 5,000,000 / 95 rounds down to 52631. The last 5 s
    // come after the level's end and must not be counted.
    play(player, "tap levl3; wait 90010; tap exit; expect text levelscore_txt 52631; wait 5000");
    EXPECT_THAT(
        player.device().flushed,
        ElementsAre(Pair("gameScore3", 52631), Pair("selectCnt", 17), Pair("timeCount3", 95)));
    EXPECT_EQ(player.shell().progress().timeCount(3), 95);
}

TEST(Shell, WhatIsStoredWinsAndAnUnfinishedLevelOnlyStoresItsSeconds) {
    QuietDevice store;
    store.values = {{"gameScore3", 52631}, {"timeCount3", 95}, {"selectCnt", 19}};
    Player player(quickLevels({.level = 7, .store = &store}));
    play(player, "wait 39400; tap options; wait 500; tap levelSelectBtn");
    player.enterLevel(3);
    // A fresh score for 80 s would be 62,500, so 52631 shows that the stored score is kept, as are
    // the 95 seconds. Level 7 was left unfinished and has a timeCount7 but no gameScore7.
    play(player, "wait 80000; tap exit; expect text levelscore_txt 52631");
    EXPECT_THAT(store.flushed, ElementsAre(Pair("gameScore3", 52631), Pair("selectCnt", 19),
                                           Pair("timeCount3", 95), Pair("timeCount7", 40)));
    player.goToButtonOf(18);
    EXPECT_TRUE(answers(player, "levl18"));
}

TEST(Shell, NoSecondsScoreNothingAndNoStoredValueOverflows) {
    QuietDevice store;
    constexpr int largest = std::numeric_limits<int>::max();
    // Two counts at the largest int test both limits: three more seconds in level 7 must not push
    // its count over, and the sum of the two needs 64 bits.
    store.values = {{"timeCount7", largest}, {"timeCount8", largest}};
    Player player(quickLevels({.level = 3, .store = &store}));
    // Leaving at once means zero seconds, which must give a score of 0 and not a division by zero.
    play(player, "tap exit; expect text levelscore_txt 0");
    player.enterLevel(7);
    play(player, "wait 3000");
    // The value is widened before it is doubled, since the product would overflow an int.
    EXPECT_EQ(player.shell().progress().overallTime(), 2 * std::int64_t{largest});
}

TEST(Shell, BothTogglesShareTheSoundStateWhichTheLifecycleRespects) {
    Player player(quickLevels({.level = 3}));
    const QuietDevice& device = player.device();
    play(player, "background");
    EXPECT_FALSE(device.tunePlaying);
    play(player, "foreground");
    EXPECT_TRUE(device.tunePlaying);
    // With the sound turned off, coming to the foreground must not start the tune, and sound1 on
    // the menu shows the same state.
    play(player,
         "tap options; wait 500; tap sound; background; foreground; tap menuBtn; expect frame "
         "sound1 2");
    EXPECT_FALSE(device.tunePlaying);
    play(player, "tap sound1; tap play_btn; tap levl3; wait 10; tap options; expect frame sound 1");
    EXPECT_TRUE(device.tunePlaying);
    // The three starts are the first one, the return to the foreground with the sound on, and the
    // tap on sound1.
    EXPECT_EQ(device.tuneStarts, 3);
}

TEST(Shell, TheBackKeyAsksEvenDuringTheFadeAndOnlyYesExits) {
    Player player;
    // The second back key comes 300 ms into the fade that no_btn began. The panel must stay at
    // full alpha 2 s later, so the old fade may not finish and hide it.
    play(player, R"(back; tap no_btn; wait 700; expect hidden gamesClose_mc
        wait 3000; back; tap no_btn; wait 300; back; wait 2000; expect shown gamesClose_mc)");
    EXPECT_EQ(player.clip("gamesClose_mc").alpha(), 1);
    EXPECT_FALSE(player.device().exited);
    play(player, "tap yes_btn");
    EXPECT_TRUE(player.device().exited);
    EXPECT_FALSE(player.device().tunePlaying);
}

TEST(Shell, EachLinkOpensItsPageOrSaysThatItHasNone) {
    Player player(quickLevels({.settings = withLinks()}));
    play(player,
         "wait 3000; tap Rate_mc; tap socialLink; tap play_btn; tap more_btn; tap levl3; tap "
         "options; wait 500; tap walk_mc; tap levelSelectBtn");
    EXPECT_THAT(player.device().lines,
                ElementsAre("no address is set for the walkthrough of level 3"));
    player.enterLevel(7);
    // The tap on the advert adds no address: the six that are opened all come from the link
    // buttons.
    play(player,
         "tap options; tap interstitial; wait 500; tap walk_mc; tap closeOp; wait 500; tap exit; "
         "tap more_btn; tap Rate_mc");
    EXPECT_THAT(player.device().opened,
                ElementsAre("https://game", "https://social", "https://maker", "https://seven",
                            "https://maker", "https://game"));
}

TEST(Shell, AnAdvertIsLoadedOnOneOccasionAndShownOnTheNext) {
    Player player(quickLevels({.level = 3, .settings = Settings{}}));
    // An arrival at the options either loads an advert or shows the loaded one, so they alternate,
    // and a shown advert has to be loaded again.
    for (const bool shown : {false, true, false, true}) {
        play(player, "tap options; wait 2000");
        ASSERT_EQ(answers(player, "interstitial"), shown);
        play(player, shown ? "tap interstitial; tap closeOp; wait 500" : "tap closeOp; wait 500");
    }
    // Only the odd arrivals count for the video: the first loads it and the third shows it.
    for (const bool shown : {false, false, true, false, false, false, true}) {
        // The pattern repeats after four arrivals: the fifth loads again and the seventh shows.
        play(player, "tap exit; wait 5000");
        ASSERT_EQ(answers(player, "video"), shown);
        play(player, std::string(shown ? "tap video;" : "") + "tap nextbtnn; tap levl3; wait 10");
    }
}

TEST(Shell, AUnitWithoutAnIdentifierNeverLoads) {
    Player player(
        quickLevels({.level = 3, .settings = Settings{.adverts = {"", "", ""}, .links = {}}}));
    // One occasion to load has passed before the options open, when a unit with an identifier
    // would have its advert ready.
    loadAdvert(player);
    play(player, "tap options");
    EXPECT_THAT(player.clip("adverts").layers(), IsEmpty());
}

TEST(Shell, NothingOfALevelThatWasLeftActsLater) {
    Player player({.level = 2});
    walk(player, "level2", "Out through");
    // The level is left 290 ms after the options open, with actions of the level just set going.
    // Ten seconds on the menu give a leftover timer time to change the screen.
    play(player, R"(tap hit9; select 13; tap hitobj11; tap gung; wait 600; tap gung1
        tap options; wait 290; tap menuBtn; expect screen playPage; wait 10000; expect screen playPage)");
    EXPECT_THAT(player.device().flushed, IsEmpty());
    // An empty nextDue shows that no timer of the level is left waiting, beyond the ten seconds
    // that were played.
    EXPECT_FALSE(player.stage().nextDue());
}

}  // namespace
}  // namespace pelloran
