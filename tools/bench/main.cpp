// Plays the walkthroughs through the real renderer, and holds the times against their limits.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <string>

#include "bench/timed_player.h"
#include "playtest/commands.h"
#include "stage/names.h"

using namespace pelloran;

namespace {

// Takes the value whose rank is the share of the count, rounded up, with no interpolation. The
// half of 5 times is rank 3, or index 2, and that of 4 times is index 1, the lower of the middle
// two. The share must be above 0 and at most 1, or the index leaves the list. Sorting works on a
// copy, so the caller's times keep their order.
double percentile(std::vector<double> times, double share) {
    if (times.empty()) return 0;
    std::ranges::sort(times);
    return times[static_cast<std::size_t>(std::ceil(share * static_cast<double>(times.size()))) -
                 1];
}

bool report(int level, const Timings& timings) {
    struct Figure {
        const char* what;
        double value;
        double limit;
    };
    // Only ever turns from true to false, and the loop has no early exit, so one missed limit
    // still leaves the other figures printed.
    bool kept = true;
    fmt::print("level {}\n", level);
    const double newMedian = percentile(timings.newViews, 0.5);
    const double knownMedian = percentile(timings.knownViews, 0.5);
    for (const auto& [what, value, limit] : {
             Figure{"first picture, ms", timings.firstPicture, 150},
             Figure{"new view, median ms", newMedian, 50},
             Figure{"new view, worst ms", percentile(timings.newViews, 1), 100},
             Figure{"new view painted ahead, worst ms", percentile(timings.newViewsPaintedAhead, 1),
                    50},
             Figure{"view seen before, median ms", knownMedian, 17},
             Figure{"own work per moving frame, 99th percentile ms",
                    percentile(timings.movingFrames, 0.99), 8},
             Figure{"paintings unfinished at the end of a move", 1.0 * timings.latePaintings, 0},
             Figure{"new view over view seen before, medians", newMedian / knownMedian, 1.5},
         }) {
        fmt::print("  {:<48}{:7.1f}  limit {:3}{}\n", what, value, limit,
                   value > limit ? "  MISSED" : "");
        // A value equal to its limit passes. With the limit of 0 for unfinished paintings, a
        // single late one fails the level.
        kept &= value <= limit;
    }
    // The figures from here on are printed for information and have no say in the result.
    fmt::print("  {:<48}{:7.1f}\n", "view seen before, worst ms",
               percentile(timings.knownViews, 1));
    fmt::print("  {:<48}{:4}/{:<2}\n", "new views painted ahead",
               timings.newViewsPaintedAhead.size(), timings.newViews.size());
    fmt::print("  {:<48}{:7.1f}\n", "painting, processor ms", timings.paintingTime);
    return kept;
}

bool benchmark(Window& window, int level) {
    std::ifstream walkthrough(numbered(PELLORAN_WALKTHROUGHS "/level", level) + ".txt");
    if (!walkthrough)
        throw std::runtime_error(numbered("there is no walkthrough of level ", level));
    // Building the player already goes to the level, starts it and times its first picture, so the
    // script begins inside the level.
    TimedPlayer player(window, level);
    runScript(player, walkthrough, std::cout);
    return report(level, player.timings());
}

/// The most memory that the process has held at once, in megabytes, as the kernel counts it.
double peakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel writes the label, blanks, a number and "kB". The parse skips the blanks and
        // stops at the unit, so 123904 kB gives 121.
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> levels;
    // These levels are the default, and any named on the command line replace them. Numbers
    // without a built-in level are passed over.
    for (int level = 1; level <= builtInLevelCount; ++level) {
        if (builtInLevels().contains(numbered("level", level))) levels.push_back(level);
    }
    CLI::App command("Times Pelloran at 1920 x 1080; it needs a display of that size", "bench");
    command.add_option("levels", levels, "Only these levels");
    CLI11_PARSE(command, argc, argv);
    try {
        Window window(Window::Size{1920, 1080}, false);
        SDL_RendererInfo renderer{};
        SDL_GetRendererInfo(window.sdl(), &renderer);
        fmt::print("renderer: {}\n", renderer.name);
        // Each level is played once, in order and in the same window. A missed limit lets the next
        // level run, while an exception ends the whole run.
        const auto kept =
            std::ranges::count_if(levels, [&](int level) { return benchmark(window, level); });
        const double peak = peakResidentMegabytes();
        constexpr double mostMegabytes = 250;
        fmt::print("{:<50}{:7.1f}  limit {:3}{}\n", "peak resident memory of the run, MB", peak,
                   mostMegabytes, peak > mostMegabytes ? "  MISSED" : "");
        return kept == std::ssize(levels) && peak <= mostMegabytes ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "bench: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
