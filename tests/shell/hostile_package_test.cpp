#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include <condition_variable>
#include <cstdio>
#include <mutex>

#include "support/content_server.h"
#include "support/dear_artwork.h"
#include "support/markup.h"
#include "support/scratch.h"

namespace pelloran {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Ends the whole test program if it is still running at the end of `limit`, so that a package
/// that freezes the game fails the test rather than hanging it.
class Deadline {
public:
    explicit Deadline(std::chrono::seconds limit)
        : watch_([this, limit] {
              std::unique_lock lock(mutex_);
              if (ended_.wait_for(lock, limit, [this] { return done_; })) return;
              std::fputs("the game froze: the test is still running at its deadline\n", stderr);
              std::_Exit(1);
          }) {}
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;
    ~Deadline() {
        {
            const std::scoped_lock lock(mutex_);
            done_ = true;
        }
        ended_.notify_one();
        watch_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    std::thread watch_;
};

/// Lets the program have only so much memory while it lasts, so that a package that blows it up
/// fails the test with bad_alloc. The sanitizers reserve memory of their own, and keep no limit.
class MemoryLimit {
public:
    explicit MemoryLimit([[maybe_unused]] rlim_t bytes) {
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
        getrlimit(RLIMIT_DATA, &before_);
        const rlimit limit{bytes, before_.rlim_max};
        set_ = setrlimit(RLIMIT_DATA, &limit) == 0;
#endif
    }
    MemoryLimit(const MemoryLimit&) = delete;
    MemoryLimit& operator=(const MemoryLimit&) = delete;
    ~MemoryLimit() {
        if (set_) setrlimit(RLIMIT_DATA, &before_);
    }

private:
    rlimit before_{};
    bool set_ = false;
};

/// So many pieces of artwork, each parted from the next by a clip.
std::string pieces(const std::string& artwork, int count) {
    std::string all;
    for (int piece = 0; piece < count; ++piece)
        all += artwork + "<g data-name='x" + std::to_string(piece) + "'/>";
    return all;
}

/// Makes `s` the 4 KiB that a text in a script may hold at most.
const std::string longText = "local s = 'x' for i = 1, 12 do s = s .. s end ";

/// Runs `code` from a handler, once play has begun.
std::string inPlay(const std::string& code) {
    return "level:after(10, function() " + code + " end)";
}

struct Hostile {
    const char* what;
    const char* reason;
    std::string script;
    std::string drawing = "<g id='level'><text data-name='clock'>none</text></g>";
};

/// Each in a program of its own, which the tests run side by side.
class HostilePackage : public testing::TestWithParam<Hostile> {};

TEST_P(HostilePackage, EndsAloneWithItsReasonAndTheOptionsStillLeadAway) {
    const Hostile& hostile = GetParam();
    SCOPED_TRACE(hostile.what);
    const Deadline deadline(20s);
    const MemoryLimit memory(std::size_t{1} << 30);
    const ContentServer server(zipOf(
        {{"level.lua", hostile.script}, {"level.svg", "<svg>" + hostile.drawing + "</svg>"}}));
    Player player({.level = 11, .settings = server.settings()});
    player.awaitDownload();
    play(player, "wait 3000; tap options; wait 500; tap levelSelectBtn; expect screen levelpage");
    EXPECT_THAT(player.device().lines, ElementsAre(HasSubstr(hostile.reason)));
}

INSTANTIATE_TEST_SUITE_P(
    InPlay, HostilePackage,
    testing::Values(
        Hostile{"many timers", "works too long",
                inPlay("for i = 1, 1990 do level:every(1, function() end) end")},
        Hostile{"a long text", "not enough memory", longText + "s = s .. s"},
        Hostile{"work in string calls", "works too long",
                longText + inPlay("for i = 1, 300000 do s:upper() end")},
        Hostile{"work in table calls", "works too long",
                "local t = {} for i = 1, 100000 do t[i] = i end " +
                    inPlay("for i = 1, 10000 do table.insert(t, 1, i) end")},
        Hostile{"comparing long texts", "works too long",
                longText + "local t = s .. '' " + inPlay("while true do local _ = s < t end")},
        Hostile{"building many clips", "works too long",
                inPlay("for i = 1, 190 do level:show(2) level:show(1) end"),
                nestedClips(4) + "<g id='level' data-frames='2'><use data-on='2' data-name='many' "
                                 "href='#c4'/></g>"},
        Hostile{"bounds of many clips, every frame", "works too long",
                "level:every(16, function() for i = 1, 4000 do local m = level:get('many') "
                "m:overlaps(m) end end)",
                nestedClips(4) + "<g id='level'><use data-name='many' href='#c4'/></g>"},
        Hostile{"laying out texts", "works too long",
                inPlay("local t = level:get('clock') for i = 1, 4000 do t:text(tostring(i)) "
                       "t:overlaps(t) end")},
        Hostile{"an error that is a table", "level.lua:1: an error (table)", inPlay("error({})")}));

/// Each look at the world's clock takes 30 ms, so that a handler that calls the game holds its
/// frame for more than the 50 ms allowed, and one that does nothing does not. Frames between
/// that it leaves free do not start the count again.
TEST(HostilePackage, HoldingFramesIsStoppedWhateverItsInstructionsAndSpacing) {
    const std::pair<const char*, bool> scripts[]{
        {"level:every(16, function() level:visible(true) end)", true},
        {"level:every(16, function() end)", false},
        {"level:every(40, function() level:visible(true) end)", true},
        {"level:every(100, function() level:visible(true) end)", true},
        {"level:every(1000, function() level:visible(true) end)", false},
    };
    for (const auto& [script, stopped] : scripts) {
        const Deadline deadline(20s);
        const ContentServer server(
            zipOf({{"level.lua", script}, {"level.svg", "<svg><g id='level'/></svg>"}}));
        Player player({.level = 11, .settings = server.settings()});
        player.device().eachLook = 30ms;
        player.awaitDownload();
        player.wait(5s);
        if (stopped) {
            EXPECT_THAT(player.device().lines, ElementsAre(HasSubstr("works too long"))) << script;
        } else {
            EXPECT_THAT(player.device().lines, testing::IsEmpty()) << script;
        }
    }
}

struct Overrun {
    const char* what;
    /// A painter planted in its place, or none.
    std::string plant;
    PainterBounds bounds;
    const char* reason;
};

class PainterOverrun : public testing::TestWithParam<Overrun> {};

/// Here the drawing's artwork is measured as the package loads, and so the indicator stays.
TEST_P(PainterOverrun, StopsThePackageWithItsReasonAndTheGameGoesOn) {
    const Overrun& overrun = GetParam();
    SCOPED_TRACE(overrun.what);
    if (!painterMemoryIsBounded && overrun.bounds.memory != PainterBounds{}.memory)
        GTEST_SKIP() << "this build's painters are not held to their memory";
    const Deadline deadline(20s);
    const Scratch scratch;
    PlayerOptions options{.level = 11, .painterBounds = overrun.bounds};
    if (!overrun.plant.empty()) {
        options.painter = scratch.write("painter", "#!/bin/sh\n" + overrun.plant + "\n");
        std::filesystem::permissions(options.painter, std::filesystem::perms::owner_all);
    }
    const ContentServer server(
        zipOf({{"level.lua", ""},
               {"level.svg",
                "<svg><g id='level'><rect width='9' height='9'/><g data-name='a'/>"
                "<circle r='9'/></g></svg>"}}));
    options.settings = server.settings();
    Player player(options);
    player.awaitDownload();
    play(player,
         "wait 3000; expect shown loader_mc; tap options; wait 500; tap levelSelectBtn; "
         "expect screen levelpage");
    EXPECT_THAT(player.device().lines, ElementsAre(HasSubstr(overrun.reason)));
}

INSTANTIATE_TEST_SUITE_P(
    Measuring, PainterOverrun,
    testing::Values(
        Overrun{"an abort", "kill -ABRT $$", {}, "the painter ended on signal 6 (SIGABRT)"},
        Overrun{"a hang", "exec sleep 60", {.time = 1s}, "painting it takes longer than 1000 ms"},
        Overrun{
            "too little memory", "", {.memory = 40 << 20}, "painting it needs more than 40 MB"}));

/// However long its painters take, no frame waits while a package is measured: the indicator stays
/// until the painter is past its bound, and the options lead away at any moment.
TEST(MeasuringAPackage, HoldsUpNoFrameAndCanBeLeftAtAnyMoment) {
    const Deadline deadline(30s);
    const Scratch scratch;
    PlayerOptions options{.level = 11, .painterBounds = {.time = 2s}};
    options.painter =
        scratch.write("painter", "#!/bin/sh\nexec sleep 60 </dev/null >/dev/null 2>&1\n");
    std::filesystem::permissions(options.painter, std::filesystem::perms::owner_all);
    const ContentServer server(
        zipOf({{"level.lua", ""},
               {"level.svg", "<svg><g id='level'><rect width='9' height='9'/></g></svg>"}}));
    options.settings = server.settings();
    const auto now = [] { return std::chrono::steady_clock::now(); };
    for (const bool leave : {true, false}) {
        SCOPED_TRACE(leave ? "left while it is measured" : "stayed");
        Player player(options);
        const auto begun = now();
        while (player.device().lines.empty() && now() - begun < (leave ? 500ms : 10s)) {
            const auto frame = now();
            player.wait(17ms);
            EXPECT_LT(now() - frame, 1s) << "a frame waited for the painter";
            std::this_thread::sleep_for(10ms);
        }
        if (!leave) {
            EXPECT_THAT(player.device().lines,
                        ElementsAre(HasSubstr("painting it takes longer than 2000 ms")));
        }
        const auto tapped = now();
        play(player,
             "expect shown loader_mc; tap options; wait 500; tap levelSelectBtn; expect screen "
             "levelpage");
        EXPECT_LT(now() - tapped, 1s) << "leaving waited for the painter";
    }
}

/// Placing anchored words asks the SVG library for the reach of each run of them, again and again:
/// that is the painter's work, within its bound.
TEST(HostileWords, ManyAnchoredRunsArePlacedByThePainterWithinItsBound) {
    const Deadline deadline(40s);
    const ContentServer server(
        zipOf({{"level.lua", ""},
               {"level.svg", "<svg><g id='level'><text x='600' y='300' text-anchor='middle'>" +
                                 repeated("<tspan>a</tspan>", 1500) + "</text></g></svg>"}}));
    Player player({.level = 11, .settings = server.settings(), .painterBounds = {.time = 1s}});
    player.awaitDownload();
    EXPECT_THAT(player.device().lines,
                ElementsAre(HasSubstr("painting it takes longer than 1000 ms")));
}

/// Sends `signal` to the painters that this program has started.
void signalPainters(int signal) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string id;
        std::string name;
        std::string state;
        pid_t parent = 0;
        if (stat >> id >> name >> state >> parent && parent == getpid() &&
            name == "(pelloran-painte)") {
            kill(std::stoi(id), signal);
        }
    }
}

/// The piece that was being painted stays blank.
TEST(PaintingInPlay, AnAbortStopsThePackageWithItsReasonAndTheOptionsStillLeadAway) {
    const Deadline deadline(20s);
    const ContentServer server(
        zipOf({{"level.lua", inPlay("shell.options(false)")},
               {"level.svg",
                "<svg><g id='level'><rect width='1280' height='720' fill='#00f'/>"
                "</g></svg>"}}));
    Player player({.level = 11, .settings = server.settings()});
    player.awaitDownload();
    play(player, "wait 500; expect hidden options");
    signalPainters(SIGABRT);
    const Scratch scratch;
    player.shot(scratch.path() / "picture.png");
    play(player, "wait 500; tap options; wait 500; tap levelSelectBtn; expect screen levelpage");
    EXPECT_THAT(player.device().lines,
                ElementsAre(HasSubstr("<rect>: the painter ended on signal 6 (SIGABRT)")));
}

/// New words are laid out beside the game: a frame that asks for their bounds does not wait for a
/// painter that hangs, and the package is stopped once the painter is past its bound.
TEST(PaintingInPlay, NewWordsAskedForEveryFrameHoldUpNoFrameWhileThePainterHangs) {
    const Deadline deadline(30s);
    const auto [script, field] = newWordsEveryFrame(1);
    // The square is measured as the package loads, by the painter that the words will find.
    const ContentServer server(zipOf(
        {{"level.lua", script},
         {"level.svg", "<svg><g id='level'><rect width='9' height='9'/>" + field + "</g></svg>"}}));
    Player player({.level = 11, .settings = server.settings()});
    player.awaitDownload();
    signalPainters(SIGSTOP);
    const auto longest =
        playInRealTime(player, 15s, [&] { return !player.device().lines.empty(); });
    signalPainters(SIGCONT);
    EXPECT_LT(longest, 1s) << "a frame waited for the painter's measure of new words";
    EXPECT_THAT(player.device().lines,
                ElementsAre(HasSubstr("painting it takes longer than 3000 ms")))
        << "the words are not measured beside the game";
    play(player, "tap options; wait 500; tap levelSelectBtn; expect screen levelpage");
}

/// A drawing too dear to hold or paint is refused at once.
class HostileDrawing : public testing::TestWithParam<std::pair<const char*, std::string>> {};

TEST_P(HostileDrawing, IsRefusedAtOnceWithItsReason) {
    const auto& [reason, drawing] = GetParam();
    const Deadline deadline(20s);
    const ContentServer server(
        zipOf({{"level.lua", ""}, {"level.svg", "<svg>" + drawing + "</svg>"}}));
    Player player({.level = 11, .settings = server.settings()});
    player.awaitDownload();
    EXPECT_THAT(player.device().lines, ElementsAre(HasSubstr(reason)));
}

/// Artwork that uses ten of the one below it, `depth` times over: more than can be painted.
std::string useBomb(int depth) {
    std::string defs = "<rect id='u0' width='1' height='1'/>";
    for (int level = 1; level <= depth; ++level) {
        defs += "<g id='u" + std::to_string(level) + "'>" +
                repeated("<use href='#u" + std::to_string(level - 1) + "'/>", 10) + "</g>";
    }
    return defs;
}

std::string inLevel(const std::string& elements) {
    return "<g id='level'>" + elements + "</g>";
}

/// `depth` levels of `element`s that each paint ten of the level below through `attribute`, or
/// hand it down to them from a group if `grouped`.
std::string nestedThroughUrl(const std::string& element, const std::string& attribute, int depth,
                             bool grouped = false) {
    const auto paint = [&](int level) {
        return attribute + "='url(#n" + std::to_string(level) + ")'";
    };
    const auto opened = [&](int level) {
        return "<" + element + " id='n" + std::to_string(level) + "'>";
    };
    const std::string closed = "</" + element + ">";
    std::string defs = opened(0) + "<rect width='9' height='9'/>" + closed;
    for (int level = 1; level <= depth; ++level) {
        defs += opened(level);
        if (grouped) defs += "<g " + paint(level - 1) + ">";
        defs +=
            repeated("<rect width='9' height='9' " + (grouped ? "" : paint(level - 1)) + "/>", 10);
        if (grouped) defs += "</g>";
        defs += closed;
    }
    return "<defs>" + defs + "</defs>" +
           inLevel("<rect width='9' height='9' " + paint(depth) + "/>");
}

std::string manyClips() {
    std::string clips;
    for (int clip = 0; clip < 40'000; ++clip)
        clips += "<rect data-name='r" + std::to_string(clip) + "' width='1' height='1'/>\n";
    return clips;
}

INSTANTIATE_TEST_SUITE_P(
    Loading, HostileDrawing,
    testing::Values(
        std::pair{"too many pieces of artwork", "<g id='level'>" + manyClips() + "</g>"},
        std::pair{"styles are too long",
                  "<style>" + repeated(".a{fill:red}", 90'000) +
                      "</style><g id='level'><rect width='9' height='9'/></g>"},
        std::pair{"refer to too much",
                  "<defs><path id='p' d='M0 0" + repeated(" l1.00000000 1.00000000", 50'000) +
                      "'/></defs><g id='level'>" + pieces("<use href='#p'/>", 20) + "</g>"},
        std::pair{"its text is too long",
                  "<g id='level'><text>" + repeated("W", 50'000) + "</text></g>"},
        std::pair{
            "too much text",
            "<g id='level'>" + repeated("<text>" + repeated("W", 200) + "</text>", 60) + "</g>"},
        std::pair{"too many elements", "<g id='level'>" + repeated("<g/>", 100'001) + "</g>"},
        std::pair{"unfolds to too much to paint",
                  "<defs>" + useBomb(7) + "</defs><g id='level'><use href='#u7'/></g>"},
        std::pair{"letters are too large",
                  std::string("<g id='level'><text style='font: 1e7px serif'>W</text></g>")},
        // Each size is small, but together they would overflow the text layout.
        std::pair{"sized in pixels only", "<g id='level' font-size='1000'>" +
                                              repeated("<g font-size='100em'>", 3) +
                                              "<text>W</text>" + repeated("</g>", 3) + "</g>"},
        std::pair{"sized in pixels only",
                  std::string("<style>text { font: bold 150% serif }</style><g id='level'>"
                              "<text>W</text></g>")},
        std::pair{"sized in pixels only",
                  std::string("<g id='level'><text font-size='larger'>W</text></g>")},
        std::pair{"its text is too long",
                  inLevel("<text><![CDATA[" + repeated("W", 50'000) + "]]></text>")}));

/// What the painter would read otherwise than the checks do, or load from outside the drawing.
INSTANTIATE_TEST_SUITE_P(
    Spellings, HostileDrawing,
    testing::Values(
        std::pair{"fill may not be spelled in escapes",
                  inLevel(R"(<rect width='9' height='9' fill='u\72l(data:image/svg+xml,x)'/>)")},
        std::pair{"style may not be spelled in escapes",
                  inLevel(R"(<rect width='9' height='9' style='fill:u\72l(data:x)'/>)")},
        std::pair{"fill may not be spelled in escapes",
                  inLevel("<rect width='9' height='9' fill='u&#92;72l(data:x)'/>")},
        std::pair{"refers to data:x, which is not",
                  inLevel("<rect width='9' height='9' fill='&#x55;Rl(data:x)'/>")},
        std::pair{"not in the drawing",
                  inLevel("<use href='data:image/svg+xml;base64,PHN2Zy8+'/>")},
        std::pair{"not in the drawing", inLevel("<use xlink:href='http://example.com/a.svg#b' "
                                                "xmlns:xlink='http://www.w3.org/1999/xlink'/>")},
        std::pair{"not in the drawing", inLevel("<rect mask='URL( file:///etc/passwd)'/>")},
        std::pair{"not in the drawing", inLevel("<rect fill='url(\"#level\")'/>")},
        std::pair{"do not use filters", inLevel("<rect width='9' height='9' filter='blur(50)'/>")},
        std::pair{"do not use filters", inLevel("<rect width='9' height='9' style='filter:" +
                                                repeated("drop-shadow(0 0 9px red) ", 20) + "'/>")},
        std::pair{"do not use filters", "<style>rect { filter: blur(50px) }</style>" +
                                            inLevel("<rect width='9' height='9'/>")},
        std::pair{"a style may not set opacity",
                  "<style>rect { opacity: .5 }</style>" + inLevel("<rect width='9' height='9'/>")},
        std::pair{"do not use this element",
                  "<defs><filter id='f'><feTurbulence numOctaves='100000'/></filter></defs>" +
                      inLevel("<rect width='9' height='9'/>")},
        std::pair{"do not use the attribute pathLength",
                  inLevel("<circle r='9' stroke='red' stroke-dasharray='1' pathLength='1e9'/>")},
        // A comment could hide a declaration from the check behind a brace or a semicolon.
        std::pair{"do not use filters",
                  inLevel("<rect width='9' height='9' style='filter:blur(20)/*{*/'/>")},
        std::pair{"a style may not set opacity", "<style>rect{opacity:0.5/*{*/}</style>" +
                                                     inLevel("<rect width='9' height='9'/>")},
        std::pair{"dashes are too many",
                  inLevel("<text font-size='31000' stroke='red' style='stroke-dasharray:2/*{*/'>" +
                          repeated("W", 200) + "</text>")},
        std::pair{"a style may not hold braces",
                  inLevel("<rect width='9' height='9' style='fill:red{opacity:.5}'/>")},
        std::pair{"do not part it into rules",
                  "<style>g{rect{opacity:.5}}</style>" + inLevel("<rect width='9' height='9'/>")},
        // Either would switch the count of dashes off.
        std::pair{"dashes may be measured in plain units only",
                  inLevel("<circle r='1e5' stroke='red' stroke-dasharray='nan'/>")},
        std::pair{"dashes may be measured in plain units only",
                  inLevel("<circle r='1e5' stroke='red' style='stroke-dasharray:inf 1'/>")},
        std::pair{"letters are too large", inLevel("<text font-size='1e999'>W</text>")}));

/// What the painter would take too long or too much memory to paint.
INSTANTIATE_TEST_SUITE_P(
    Costs, HostileDrawing,
    testing::Values(
        std::pair{"unfolds to too much to paint", nestedThroughUrl("pattern", "fill", 6)},
        std::pair{"unfolds to too much to paint", nestedThroughUrl("pattern", "fill", 6, true)},
        std::pair{"unfolds to too much to paint", nestedThroughUrl("mask", "mask", 5)},
        std::pair{"too many layers", nestedThroughUrl("mask", "mask", 3)},
        std::pair{"unfolds to too much to paint", nestedThroughUrl("clipPath", "clip-path", 5)},
        std::pair{"paints too many letters",
                  "<defs><pattern id='p' width='9' height='9'><text>" + repeated("W", 200) +
                      "</text></pattern></defs>" +
                      inLevel(repeated("<rect width='9' height='9' fill='url(#p)'/>", 1000))},
        std::pair{"outlines have too many segments",
                  inLevel("<path d='M0 0" + repeated(" l1 1", 1'000'000) + "'/>")},
        std::pair{"dashes are too many",
                  inLevel("<circle r='1e5' stroke='red' stroke-dasharray='0.01'/>")},
        std::pair{"dashes are too many",
                  "<style>.dashed { stroke-dasharray: .01 }</style>" +
                      inLevel("<g class='dashed'><circle r='1e5' stroke='red'/></g>")},
        // However few letters it starts with, a script may give a text field more.
        std::pair{"dashes are too many", inLevel("<text data-name='t' font-size='1e6' stroke='red' "
                                                 "stroke-dasharray='0.01'></text>")},
        std::pair{"dashes may be measured in plain units only",
                  inLevel("<circle r='9' stroke='red' stroke-dasharray='0.01mm'/>")},
        // Units are read in any case, and comments are no part of a length.
        std::pair{"dashes are too many",
                  inLevel("<circle r='2000IN' stroke='red' stroke-dasharray='0.1'/>")},
        std::pair{"dashes are too many",
                  inLevel("<circle r='/**/1e5' stroke='red' stroke-dasharray='0.01'/>")}));

}  // namespace
}  // namespace pelloran
