#include <fmt/core.h>

#include "support/content_server.h"
#include "support/dear_artwork.h"

namespace pelloran {
namespace {

/// Plays a package as level 11 in the installed program, in a window of its own: see
/// package_window.sh for each case.
Scratch::Outcome windowWith(const std::string& script, const std::string& drawing,
                            const std::string& what) {
    const Scratch scratch;
    const ContentServer server(zipOf(
        {{"level.lua", script}, {"level.svg", "<svg><g id='level'>" + drawing + "</g></svg>"}}));
    const Settings::Packages settings = server.settings().packages;
    // No advert comes between the presses of the options button that the script times.
    scratch.write(
        "settings.toml",
        fmt::format("[adverts]\ninterstitial = ''\n"
                    "[packages]\nbase_address = '{}'\nextra_authority = '{}'\n"
                    "[packages.digests]\nlevel11 = '{}'\n",
                    settings.baseAddress, settings.extraAuthority, settings.digests.at(11)));
    std::filesystem::create_directory(scratch.path() / "data");
    scratch.write("data/Pelloran.toml", "selectCnt = 18\n");
    // The build tree keeps one list of what was last installed, which installs take turns to write.
    return scratch.run(
        "flock '" PELLORAN_BUILD "/install.lock' cmake --install '" PELLORAN_BUILD
        "' --prefix installed >/dev/null && ASAN_OPTIONS=detect_leaks=0 '" PELLORAN_SOURCE
        "/tests/host/on_screen.sh' 1280x720 '" PELLORAN_SOURCE
        "/tests/host/package_window.sh' installed/bin/pelloran " +
        what);
}

/// Whether this build's game answers as soon as a player's would: the sanitizer's checks slow each
/// frame, and the program's end, by more than the answers that are timed.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool answersAsSoon = false;
#else
constexpr bool answersAsSoon = true;
#endif
const char* const notTimed = "a sanitized game is no measure of how soon the game answers";

/// Still ground where the script's window looks for the game's answers, drawn over all else.
const std::string still =
    "<g fill='#3d7a5c'><rect width='1280' height='30'/><rect x='380' y='440' width='260' "
    "height='60'/><rect x='600' y='560' width='100' height='80'/></g>";

TEST(PackageWindow, PiecesDearToMeasureAreStoppedTogetherWhileTheGameAnswers) {
    if (!answersAsSoon) GTEST_SKIP() << notTimed;
    const auto [status, output] = windowWith("", slowToMeasure(450), "measuring");
    EXPECT_EQ(status, 0) << output;
}

/// Eight scribbles of 4,000 lines, drawn anew at another scale each frame, and twelve texts.
TEST(PackageWindow, ArtworkDearToPaintEveryFrameLeavesTheGameAnswering) {
    if (!answersAsSoon) GTEST_SKIP() << notTimed;
    std::string scribbles;
    unsigned seed = 1;
    const auto next = [&seed] { return (seed = seed * 1103515245 + 12345) >> 16 & 63; };
    for (int scribble = 0; scribble < 8; ++scribble) {
        scribbles += "<path fill='none' stroke='#000' d='M0 0";
        for (int line = 0; line < 4000; ++line)
            scribbles += fmt::format(" l{} {}", int(next()) - 32, int(next()) - 32);
        scribbles += "'/>";
    }
    auto [script, fields] = newWordsEveryFrame(12);
    script +=
        " local s = level:get('scribbles') level:every(16, function() "
        "s:scale(1 + n % 16) end)";
    const auto [status, output] =
        windowWith(script,
                   "<g data-name='scribbles' transform='translate(570 330)'>" + scribbles + "</g>" +
                       fields + still,
                   "repainting");
    EXPECT_EQ(status, 0) << output;
}

/// Words and a size that change every frame, painted by painters that are held still.
TEST(PackageWindow, ArtworkWhosePaintersAreHeldLeavesTheGameAnswering) {
    if (!answersAsSoon) GTEST_SKIP() << notTimed;
    auto [script, fields] = newWordsEveryFrame(2);
    script += " local s = level:get('spot') level:every(16, function() s:scale(1 + n % 16) end)";
    const auto [status, output] = windowWith(
        script,
        "<g data-name='spot' transform='translate(570 330)'><circle r='4' fill='#e0a040'/></g>" +
            fields + still,
        "held");
    EXPECT_EQ(status, 0) << output;
}

TEST(PackageWindow, APainterDoesNotOutliveTheGame) {
    const auto [status, output] = windowWith("", slowToMeasure(450), "orphan");
    EXPECT_EQ(status, 0) << output;
}

}  // namespace
}  // namespace pelloran
