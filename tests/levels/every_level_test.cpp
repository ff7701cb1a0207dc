#include "playtest/random_player.h"
#include "stage/names.h"
#include "support/level_names.h"
#include "support/play.h"

namespace pelloran {
namespace {

std::vector<int> levelNumbers() {
    std::vector<int> numbers;
    for (const auto& [name, level] : builtInLevels()) numbers.push_back(trailingNumber(name));
    return numbers;
}

using testing::IsEmpty;

class EveryLevel : public testing::TestWithParam<int> {
protected:
    /// Each fault, headed by the level.
    std::vector<std::string> inLevel(std::vector<std::string> faults) const {
        for (std::string& fault : faults)
            fault = "level " + std::to_string(GetParam()) + ": " + fault;
        return faults;
    }
};

/// Clips with frames of their own that a level's scene works itself, by their paths.
const std::map<int, std::vector<std::string>> workedByScene{
    {1, {"mute_mc.mute"}},  // the play controls show on it whether the sound is on
};

TEST_P(EveryLevel, ItsWalkthroughEndsWithTheScoreStoredAndShown) {
    Player player({.level = GetParam()});
    walk(player, numbered("level", GetParam()));

    ASSERT_EQ(player.screen(), "escapepage");
    const auto& stored = player.device().flushed;
    const int score = stored.at(numbered("gameScore", GetParam()));
    EXPECT_EQ(score, 5'000'000 / stored.at(numbered("timeCount", GetParam())));
    EXPECT_EQ(player.clip("levelscore_txt").text(), std::to_string(score));
}

TEST_P(EveryLevel, EachNameThatItsTablesUseIsDrawn) {
    Player player({.level = GetParam()});
    EXPECT_THAT(inLevel(undrawnNames(*player.scene())), IsEmpty());
}

TEST_P(EveryLevel, EachDrawnClipWithFramesOrAnItemIsReachedByItsTables) {
    Player player({.level = GetParam()});
    const auto worked = workedByScene.find(GetParam());
    EXPECT_THAT(inLevel(unboundClips(*player.scene(), worked == workedByScene.end()
                                                          ? std::vector<std::string>{}
                                                          : worked->second)),
                IsEmpty());
}

TEST_P(EveryLevel, LeftAloneItHasNothingNewToDraw) {
    Player player({.level = GetParam()});
    player.wait(1s);
    const std::uint64_t revision = player.stage().revision();
    player.wait(10s);
    EXPECT_EQ(player.stage().revision(), revision);
}

TEST_P(EveryLevel, TheRandomPlayerFinishesIt) {
    for (const std::uint64_t seed : {1U, 2U, 3U}) {
        Player player({.level = GetParam(), .seed = seed});
        EXPECT_NO_THROW(playAtRandom(player, seed)) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryLevel, testing::ValuesIn(levelNumbers()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace pelloran
