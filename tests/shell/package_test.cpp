/*
 * Serves small level packages from a ContentServer and plays them in a Player, checking screens,
 * saved values and the lines that the device collects. packageOf builds the archive, the server
 * hands out settings that lead to it, and those settings go into the Player before it starts.
 * Tests may change their copy of the settings first, which is how addresses, digests and
 * authorities are spoiled. Failing packages are expected to leave one line with the reason, and
 * the options panel must still lead out of the level. The server is declared before the player, so
 * it is destroyed after it.
 */
#include "shell/packages/archive.h"
#include "support/content_server.h"

namespace pelloran {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Manner = ContentServer::Manner;

std::string fixture(const std::string& name) {
    return readFile(PELLORAN_SOURCE "/tests/fixtures/package/" + name);
}

// The defaults are the fixture's two files. An empty string passed as the script makes an empty
// level.lua, not the fixture's.
std::string packageOf(const std::string& script = fixture("level.lua"),
                      const std::string& drawing = fixture("level.svg")) {
    return zipOf({{"level.lua", script}, {"level.svg", drawing}});
}

/// An archive that holds two files of the same name, which the tools that make them refuse to do.
std::string twoScripts() {
    // Both names are nine characters long, so renaming inside the finished archive leaves its
    // recorded lengths and offsets true.
    std::string archive = zipOf({{"level.lua", "error('the first')"}, {"level.lux", ""}});
    // A zip archive holds each name twice, beside the data and in the central directory, so one
    // replacement would leave the two at odds. The loop ends because a replaced name no longer
    // matches.
    for (auto at = archive.find("level.lux"); at != std::string::npos;
         at = archive.find("level.lux"))
        archive.replace(at, 9, "level.lua");
    return archive;
}

const std::string solve = "press ball; move hole 4; release; wait 500;";

TEST(Package, IsPlayedToItsEndUnlocksLevelEighteenAndLeadsToTheEndScreen) {
    const ContentServer server(packageOf(), Manner::redirect);
    Settings settings = server.settings();
    settings.links.gamePage = "https://game";
    Player player({.level = 17, .settings = settings});
    // The score is 5,000,000 divided by the whole seconds played, rounded down: 61.5 s and the 0.5
    // s in solve make 62, which gives 80645.
    play(player, "await; wait 61500; expect text clock 01:01;" + solve +
                     "tap door; wait 2000; expect text levelscore_txt 80645");
    EXPECT_EQ(player.device().flushed.at("selectCnt"), 18);

    player.enterLevel(18);
    // Level 18 takes 9.5 s and 0.5 s, so it scores 500,000. The totals add both levels: 62 + 10
    // seconds read 01:12, and 80645 + 500000 make 580645.
    play(player, "await; wait 9500;" + solve +
                     "tap gate; wait 2000; expect screen 7; expect text totaltime_mc 01:12; expect "
                     "text totalscore_mc 580645");
    EXPECT_EQ(player.device().flushed.at("selectCnt"), 19);
    EXPECT_THAT(player.device().opened, ElementsAre("https://game"));
    EXPECT_THAT(player.device().lines, IsEmpty());
    EXPECT_EQ(server.requests(), 2);

    play(player, "background");
    EXPECT_TRUE(player.device().tunePlaying) << "the end screen does not follow the lifecycle";
    play(player, "tap more_btn; tap Again_btn; expect screen playPage; background");
    EXPECT_FALSE(player.device().tunePlaying);
}

TEST(Package, ScoringSavesFirstExceptInTheLastLevel) {
    const ContentServer server(packageOf("level:after(2500, shell.scoreFunc)"));
    // A new store and player for each level keep what level 12 saves out of the run of level 18.
    for (const int level : {12, 18}) {
        QuietDevice store;
        store.values = {{"selectCnt", 18}};
        Player player({.level = level, .settings = server.settings(), .store = &store});
        play(player, "await; wait 5000");
        EXPECT_EQ(player.shell().progress().gameScore(level), 2'500'000);
        // The score falls at 2.5 s, counted as 2 seconds, hence 2,500,000. The map has timeCount12
        // but no gameScore12, although progress already knows the score: the save comes before the
        // score is entered. For level 18 the expected map is empty.
        const std::map<std::string, int> saved{{"selectCnt", 18}, {"timeCount12", 2}};
        EXPECT_EQ(store.flushed, level == 12 ? saved : decltype(saved){});
    }
}

/// The indicator stays, no clock starts, the options panel leads away and progress is untouched.
void expectSafeEnd(Player& player) {
    // The five seconds are there so that a clock started by mistake would show up in overallTime.
    play(player,
         "wait 5000; expect shown loader_mc; tap options; wait 500; tap menuBtn; expect screen "
         "playPage");
    EXPECT_EQ(player.shell().progress().overallTime(), 0);
    EXPECT_THAT(player.device().values, IsEmpty());
}

TEST(Package, EveryFailureEndsSafelyWithItsReason) {
    // A row without a manner is served soundly, and one without spoil keeps the server's settings.
    // spoil is a plain function pointer, so the lambdas in the table can't capture anything.
    struct Failure {
        const char* reason;
        std::string package;
        Manner manner = Manner::sound;
        void (*spoil)(Settings::Packages&) = [](Settings::Packages&) {};
    };
    const std::string sound = packageOf();
    const Failure failures[]{
        {"no address or no digest", sound, Manner::sound,
         [](auto& settings) { settings.digests.clear(); }},
        {"digest is not", sound, Manner::sound,
         [](auto& settings) { settings.digests[11] = sha256("other"); }},
        {"certificate", sound, Manner::sound,
         [](auto& settings) { settings.extraAuthority.clear(); }},
        {"certificate", sound, Manner::sound,
         [](auto& settings) { settings.baseAddress.replace(8, 9, "127.0.0.1"); }},
        {"Unsupported protocol", sound, Manner::redirectToHttp},
        {"HTTP response code", sound, Manner::notFound},
        {"partial file", sound, Manner::cutOff},
        {"too large", std::string(9 << 20, 'x')},
        {"not a zip archive", "level.lua"},
        {"unpacks to too much", zipOf({{"level.lua", std::string(17 << 20, ' ')}})},
        {"no level.lua", zipOf({{"level.svg", fixture("level.svg")}})},
        {"not in the drawing", packageOf("", "<svg><use id='level' href='/etc/passwd'/></svg>")},
        {"not in the drawing",
         packageOf("", "<svg><rect id='level' fill='URL(/etc/passwd)' width='9'/></svg>")},
        {"level.lua twice", twoScripts()},
        {"level.lua:2: an error (nil)", packageOf("\nerror()")},
        {"level.lua:1: told", packageOf("error('told')")},
        {"binary chunk", packageOf("\x1bLua")},
        {"works too long", packageOf("while true do end")},
        {"not enough memory", packageOf("local s = 'x' while true do s = s .. s end")},
        {"global 'io'", packageOf("io.open('/etc/passwd')")},
        {"not being played", packageOf("shell.incFunc()")},
    };
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.reason);
        const ContentServer server(failure.package, failure.manner);
        Settings settings = server.settings();
        // Only this row's copy of the settings is changed, and before the Player receives it.
        failure.spoil(settings.packages);
        Player player({.level = 11, .settings = settings});
        player.awaitDownload();
        EXPECT_THAT(player.device().lines, ElementsAre(HasSubstr(failure.reason)));
        // Without a digest the level is refused before anything is asked of the server.
        if (settings.packages.digests.empty()) {
            EXPECT_EQ(server.requests(), 0);
        }
        expectSafeEnd(player);
    }
}

TEST(Package, AStalledServerHoldsNothingUpAndItsLateAnswerIsDiscarded) {
    ContentServer server(packageOf(), Manner::stall);
    Player player({.level = 11, .settings = server.settings()});
    // This waits in real time, at most 2,000 times 5 ms, until the request has reached the server;
    // the stall is otherwise not being tested.
    for (int waited = 0; server.requests() == 0 && waited < 2000; ++waited)
        std::this_thread::sleep_for(5ms);
    ASSERT_EQ(server.requests(), 1);
    expectSafeEnd(player);

    server.resume();
    // The answer gets real time to arrive after the level has been left; the steps that follow
    // give the game the chance to act on it.
    std::this_thread::sleep_for(100ms);
    play(player, "wait 5000; expect screen playPage");
    EXPECT_EQ(player.shell().progress().overallTime(), 0);
}

TEST(Package, AScriptHasNothingThatReachesOutOrEscapesItsLimits) {
    // A failed assert would stop the script before its last line, so the text "checked" proves
    // them all. The entity must stay as it is written, which shows that the file it names was not
    // put in.
    const ContentServer server(
        packageOf(R"(
        assert(not (io or os or debug or package or require or dofile or loadfile or load))
        assert(not (pcall or xpcall or coroutine or setmetatable or collectgarbage))
        assert(not (("").rep or ("").find or string.dump or table.move))
        level:get("clock"):text("checked"))",
                  "<!DOCTYPE svg [<!ENTITY secret SYSTEM 'file:///etc/passwd'>]>"
                  "<svg><g id='level'><text data-name='clock'/><text "
                  "data-name='leak'>&secret;</text></g></svg>"));
    Player player({.level = 11, .settings = server.settings()});
    play(player, "await; expect text clock checked");
    EXPECT_EQ(player.clip("leak").text(), "&secret;");
}

TEST(Package, AScriptThatFailsInPlayIsStoppedAndTheOptionsStillLeadAway) {
    // In Lua 0/0 is not a number, so it fails a range check. flip shows the other frame from
    // within the frame handler, which calls flip again without end. Each run of twice leaves two
    // more timers, so their number doubles: 1, 2, 4, 8.
    const std::pair<const char*, const char*> faults[]{
        {"local ball = level:get('ball') level:show(2) level:after(5, function() "
         "ball:visible(false) end)",
         "has gone"},
        {"level:get('nothing')", "no clip cont_mc.package.nothing"},
        {"level:position(0/0, 0)", "out of range"},
        {"local function flip() level:show(3 - level:frame()) end level:onFrame(flip) flip()",
         "stack overflow"},
        {"local function twice() level:after(0, twice) level:after(0, twice) end twice()", "too "},
    };
    for (const auto& [fault, reason] : faults) {
        SCOPED_TRACE(fault);
        // The fault comes at 1,000 ms, before the repeating timer first fires at 2,000 ms, so a
        // clock that still reads "none" shows that the script's other timers stopped too. The
        // calls to options and ophide come first, so the options button must work again in spite
        // of them.
        const ContentServer server(packageOf(std::string(R"(
            level:every(2000, function() level:get("clock"):text("still running") end)
            level:after(1000, function() shell.options(false) shell.ophide(true) )") +
                                             fault + " end)"));
        Player player({.level = 11, .settings = server.settings()});
        play(player,
             "await; wait 5000; expect text clock none; tap options; wait 500; tap levelSelectBtn");
        EXPECT_THAT(player.device().lines, ElementsAre(HasSubstr(reason)));
    }
}

}  // namespace
}  // namespace pelloran
