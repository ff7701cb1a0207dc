#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>

#include "drawing/library.h"
#include "host/offscreen.h"
#include "stage/stage.h"

namespace pelloran {
namespace {

/// How far apart the word of a level button's label and its number look, in stage units: the mean
/// blank between the two over the rows that both reach. The shape of a digit counts, not just its
/// nearest point.
double gapInLabel(const Drawing& shell, int level, Point scale) {
    Stage stage;
    Clip& button = stage.root().add(shell.symbol(fmt::format("levelButton{}", level)), "");
    button.show(2);
    // The label lies between 55 and 95 below the button's centre.
    button.setTransform(Affine::scaling(scale.x, scale.y).withOffset({640, 360 - 75 * scale.y}));
    Offscreen screen(1280, 720);
    const Pixels picture = screen.picture(stage.root());
    const auto ink = [&](int x, int y) {
        return (picture.data[y * picture.width + x] >> 16 & 0xFF) < 0x80;
    };
    const auto top = static_cast<int>(360 - 20 * scale.y);
    const auto bottom = static_cast<int>(360 + 20 * scale.y);
    const auto left = static_cast<int>(640 - 110 * scale.x);
    const auto right = static_cast<int>(640 + 110 * scale.x);

    // The widest run of blank columns between two inked ones parts the word from the number.
    int split = 0;
    for (int x = left, run = 0, widest = 0, inked = 0; x < right; ++x) {
        bool blank = true;
        for (int y = top; y < bottom && blank; ++y) blank = !ink(x, y);
        if (blank) {
            ++run;
            continue;
        }
        if (inked++ > 0 && run > widest) {
            widest = run;
            split = x - run / 2;
        }
        run = 0;
    }
    std::vector<int> blanks;
    for (int y = top; y < bottom; ++y) {
        int wordEnd = split;
        while (wordEnd > left && !ink(wordEnd, y)) --wordEnd;
        int numberStart = split;
        while (numberStart < right && !ink(numberStart, y)) ++numberStart;
        if (wordEnd > left && numberStart < right) blanks.push_back(numberStart - wordEnd - 1);
    }
    return std::accumulate(blanks.begin(), blanks.end(), 0.0) / static_cast<double>(blanks.size()) /
           scale.x;
}

TEST(Carousel, EveryLevelsLabelIsSpacedAlike) {
    const Drawing shell = Library(PELLORAN_SOURCE "/art").open("shell");
    // Painted finer than the stage's units, as the stage is on a 16:9 screen and stretched wider.
    for (const Point scale : {Point{4, 4}, Point{4, 2.5}}) {
        std::vector<double> gaps;
        for (int level = 1; level <= 18; ++level) gaps.push_back(gapInLabel(shell, level, scale));
        std::vector<double> sorted = gaps;
        std::ranges::sort(sorted);
        const double median = sorted[sorted.size() / 2];
        // Digits differ in shape: the open 7 looks some 2.5 wider than the middle of them.
        for (std::size_t at = 0; at < gaps.size(); ++at)
            EXPECT_NEAR(gaps[at], median, 3)
                << "Level " << at + 1 << " at " << scale.x << " x " << scale.y;
    }
}

}  // namespace
}  // namespace pelloran
