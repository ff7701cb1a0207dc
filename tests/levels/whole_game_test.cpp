/*
 * Two end-to-end checks that take one player through the built-in levels. The first plays them to
 * their ends against a store on disk, then opens a second store on the same folder and compares
 * the scores. The second enters the levels round after round without solving them, and compares
 * the heap after the last round with the heap after the first.
 */
#include <malloc.h>

#include "host/file_store.h"
#include "stage/names.h"
#include "support/scratch.h"

namespace pelloran {
namespace {

TEST(WholeGame, OneRunPlaysAllTenLevelsAndTheNextFindsTheirScores) {
    const Scratch scratch;
    QuietDevice console;
    std::vector<int> scores;
    {
        // The block destroys the player and then its store before the second store opens the same
        // folder, so the scores below have to come from disk.
        FileStore store(scratch.path(), console);
        Player player({.store = &store});
        for (int level = 1; level <= builtInLevelCount; ++level) {
            player.enterLevel(level);
            walk(player, numbered("level", level));
            scores.push_back(std::stoi(player.clip("levelscore_txt").text()));
        }
    }
    FileStore store(scratch.path(), console);
    const Player next({.store = &store});
    for (int level = 1; const int score : scores) {
        EXPECT_GT(score, 0);
        EXPECT_EQ(next.shell().progress().gameScore(level++), score);
    }
    EXPECT_THAT(console.lines, testing::IsEmpty());
}

TEST(WholeGame, AHundredLevelStartsLeaveMemoryWhereItWasAfterTen) {
    if (mallinfo2().uordblks == 0) GTEST_SKIP() << "the sanitizers' allocator keeps its own books";
    Player player;
    const auto startEachLevel = [&] {
        for (int level = 1; level <= builtInLevelCount; ++level) {
            player.enterLevel(level);
            play(player, "tap options; wait 500; tap levelSelectBtn");
        }
        // Large blocks that malloc maps directly are missing from uordblks; hblkhd adds them.
        return mallinfo2().uordblks + mallinfo2().hblkhd;
    };
    const std::size_t afterTen = startEachLevel();
    // Rounds 2 to 9 run here and the tenth inside the check below.
    for (int round = 2; round < 10; ++round) startEachLevel();
    EXPECT_LT(startEachLevel(), afterTen + 100'000);
}

}  // namespace
}  // namespace pelloran
