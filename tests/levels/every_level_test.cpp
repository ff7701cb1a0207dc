#include "stage/names.h"
#include "support/level_names.h"
#include "support/play.h"
#include "support/random_play.h"
#include "support/revisits.h"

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
        const std::string heading = "level " + std::to_string(GetParam()) + ": ";
        for (std::string& fault : faults) fault.insert(0, heading);
        return faults;
    }
};

/// Clips with frames of their own that a level's scene works itself, by their paths.
const std::map<int, std::vector<std::string>> workedByScene{
    {1, {"mute_mc.mute"}},  // the play controls show on it whether the sound is on
};

/// Props that a level puts back whenever they are shown again, and the frames they come back on.
const std::map<int, std::vector<Revisits::Reset>> resets{
    // The box comes back with its flaps half open, and opens them again.
    {2, {{"box", {4}}}},
    // Seen from near, the headrest's second zip is always still to pull. The view of the whole
    // car shows the second seat closed: only its own view opens it.
    {3, {{"head", {2}}, {"sec_seat", {1}}}},
    // The gear zoom's presses are lost if its view is left before the last. Of the glass's six
    // blows, only the first two are remembered.
    {4, {{"gearzoom", {1}}, {"glass", {13}}}},
    // The mat lies flat again whenever it is seen anew. The locker shuts when it is left, until it
    // is unlocked; then its van stands open for one visit, and is found closed after that.
    {5, {{"hmat", {1}}, {"puz", {1}}, {"compart", {3}}}},
    // A tipped can is found lifted: the pour is watched on the meter.
    {7, {{"petroltang", {4, 7, 10, 13}}}},
    // Once its button is pressed, the driver's door opens from the start of its run.
    {8, {{"door1", {2}}}},
};

/// The level's entry, or none.
template <class Entry>
Entry forLevel(const std::map<int, Entry>& table, int level) {
    const auto found = table.find(level);
    return found == table.end() ? Entry{} : found->second;
}

TEST_P(EveryLevel, ItsWalkthroughFindsEachViewAsItWasLeftAndEndsWithTheScoreStoredAndShown) {
    Player player({.level = GetParam()});
    const Revisits revisits(*player.scene(), forLevel(resets, GetParam()));
    walk(player, numbered("level", GetParam()));
    EXPECT_THAT(inLevel(revisits.faults()), IsEmpty());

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
    EXPECT_THAT(inLevel(unboundClips(*player.scene(), forLevel(workedByScene, GetParam()))),
                IsEmpty());
}

TEST_P(EveryLevel, LeftAloneItHasNothingNewToDraw) {
    Player player({.level = GetParam()});
    player.wait(1s);
    const std::uint64_t revision = player.stage().revision();
    player.wait(10s);
    EXPECT_EQ(player.stage().revision(), revision);
}

TEST_P(EveryLevel, TheRandomPlayerFinishesItAndFindsEachViewAsItWasLeft) {
    for (const std::uint64_t seed : {1U, 2U, 3U})
        EXPECT_THAT(randomPlayFaults(GetParam(), seed, forLevel(resets, GetParam())), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, EveryLevel, testing::ValuesIn(levelNumbers()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace pelloran
