/*
 * Tests the sixteen-cell grid on level 3's tablet, where pressed cells light up and rows of four
 * (1 to 4, 5 to 8 and so on) are filled one at a time. The fixture opens the tablet, which flashes
 * its cells and takes presses only after 800 ms, so the tests that press cells wait that long
 * first. `press` lets time pass after each cell, and `lit` reads back the cells on frame 2.
 */
#include "stage/names.h"
#include "support/play.h"

namespace pelloran {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class RowGridOnTheTablet : public testing::Test {
protected:
    RowGridOnTheTablet() {
        loadAdvert(player);
        play(player, "tap hit5; tap hita2");
    }

    void press(std::initializer_list<int> cells, Duration pause = 100ms) {
        for (const int cell : cells) {
            player.tap(numbered("c", cell));
            player.wait(pause);
        }
    }

    std::vector<int> lit() {
        std::vector<int> numbers;
        for (const Clip* cell : player.clip("puz").series("c")) {
            if (cell->frame() == 2) numbers.push_back(trailingNumber(cell->name()));
        }
        return numbers;
    }

    Player player{{.level = 3, .settings = Settings{}}};
};

TEST_F(RowGridOnTheTablet, FlashesOnceBeforeItAnswers) {
    player.wait(299ms);
    EXPECT_THAT(lit(), IsEmpty());
    player.wait(500ms);
    EXPECT_THAT(lit(), SizeIs(16));
    EXPECT_FALSE(answers(player, "c1"));
    player.wait(1ms);
    EXPECT_THAT(lit(), IsEmpty());
    EXPECT_TRUE(answers(player, "c1"));
}

TEST_F(RowGridOnTheTablet, StrayingPutsOutTheUnfinishedRowButNotAFinishedOne) {
    player.wait(800ms);
    // Pressing 6 again does no harm, as it belongs to the row under way. 9 is in the third row
    // while the second has only 5 and 6, so 100 ms later those three go out; 1 to 4 are a finished
    // row and stay.
    press({1, 2, 3, 4, 5, 6, 6, 6});
    press({9}, 99ms);
    EXPECT_THAT(lit(), ElementsAre(1, 2, 3, 4, 5, 6, 9));
    player.wait(1ms);
    EXPECT_THAT(lit(), ElementsAre(1, 2, 3, 4));
    EXPECT_FALSE(answers(player, "c1"));
}

TEST_F(RowGridOnTheTablet, ARowFinishedJustAfterAStrayPressStaysWhole) {
    player.wait(800ms);
    press({1, 2, 3});
    // The 4 comes 50 ms after the stray 5, before the 100 ms are up, and completes its row, so
    // only the 5 goes out.
    press({5}, 50ms);
    press({4});
    EXPECT_THAT(lit(), ElementsAre(1, 2, 3, 4));
}

TEST_F(RowGridOnTheTablet, RowsMayComeInAnyOrderAndTheAdvertComesBeforeTheResult) {
    player.wait(800ms);
    // Rows 3, 1, 4 and then 2, with cells out of order inside a row too, such as 12 before 9. The
    // sixteenth cell, 8, brings the advert at once and the result 300 ms later.
    press({12, 9, 10, 11, 1, 2, 3, 4, 16, 15, 14, 13, 5, 6, 7});
    play(player, R"(tap c8; expect shown interstitial
        wait 299; expect frame puz 1; wait 1; expect frame puz 2)");
}

}  // namespace
}  // namespace pelloran
