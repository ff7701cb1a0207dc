/*
 * Runs the random player into both of its limits, the number of inputs and the time on the game's
 * clock. The figures are read from the documentation page and the tests set no limit of their own,
 * so a page that disagrees with the program fails here. One test offers a window with too much to
 * wipe, the other stretches the player's waits by an hour, so that each meets its own limit first.
 */
#include "playtest/random_player.h"

#include <fstream>
#include <regex>

#include "puzzles/wiping.h"
#include "scene/view_scene.h"
#include "support/play.h"

namespace pelloran {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// The budget of a random play, as the page on the player gives it: "200,000 inputs or ten hours".
Player::Budget documentedBudget() {
    const std::string page = readFile(PELLORAN_SOURCE "/docs/playtest.md");
    std::smatch found;
    // The page may break the phrase across lines, so a run of whitespace becomes one space. The
    // result needs a named string because `found` keeps iterators into it.
    const std::string text = std::regex_replace(page, std::regex("\\s+"), " ");
    if (!std::regex_search(text, found,
                           std::regex("gone on for ([0-9,]+) inputs or (\\w+) hours"))) {
        // FAIL can't be used in a function that returns a value; ADD_FAILURE records the failure
        // and lets it go on to return.
        ADD_FAILURE() << "docs/playtest.md gives no budget for a random play";
        return {};
    }
    const std::vector<std::string> numbers{"one",   "two",   "three", "four", "five",   "six",
                                           "seven", "eight", "nine",  "ten",  "eleven", "twelve"};
    const auto hours = std::ranges::find(numbers, found[2].str());
    EXPECT_NE(hours, numbers.end()) << found[2] << " hours";
    // "200,000" becomes 200000 without its comma, and "ten", at index 9, becomes 10 hours.
    return {std::stoi(std::regex_replace(found[1].str(), std::regex(","), "")),
            std::chrono::hours(hours - numbers.begin() + 1)};
}

/// A window that takes more wiping than any play may: the random player works it until its
/// budget runs out.
const Wiping endlessWipe{.cloth = "cloth", .dirt = "dirt", .lastCount = 250'000, .result = {}};

Player endlessLevel() {
    // Stands in for level 3 with bg1 as its one view, which is why the expected message can name
    // bg1.
    const LevelClass level{
        PELLORAN_SOURCE "/tests/fixtures/endless_wipe", [](Clip& clip, Mainclass& shell) {
            Content content{.style = ViewScene::style(), .bindings = {{"window", endlessWipe}}};
            clip.attach<ViewScene>(clip, shell, std::move(content), std::vector<View>{{"bg1"}});
        }};
    return Player({.level = 3, .levels = {{"level3", level}}});
}

TEST(RandomPlayer, AWipeWithoutEndEndsAtTheDocumentedNumberOfInputs) {
    const Player::Budget budget = documentedBudget();
    Player player = endlessLevel();
    EXPECT_THAT([&] { playAtRandom(player, 1); },
                ThrowsMessage<PlayError>(HasSubstr("no end after " + std::to_string(budget.inputs) +
                                                   " inputs, in the view bg1")));
}

/// Each wait of its own is followed by an hour's more.
class Dawdler : public Player {
public:
    using Player::Player;

protected:
    void pass(Duration time) override {
        Player::pass(time);
        // When the wait below comes back into pass, the flag makes that inner call return once the
        // base class has passed the hour. Without it each added hour would ask for another,
        // without end.
        if (std::exchange(dawdling_, true)) return;
        wait(1h);
        dawdling_ = false;
    }

private:
    bool dawdling_ = false;
};

TEST(RandomPlayer, APlayThatTakesTooLongEndsAtTheDocumentedTimeOnTheGamesClock) {
    const Player::Budget budget = documentedBudget();
    Dawdler player({.level = 2});
    // Ten hours divided by 1min give "600 minutes". At an hour more for each wait, some ten waits
    // get there, long before the inputs run out.
    EXPECT_THAT(
        [&] { playAtRandom(player, 1); },
        ThrowsMessage<PlayError>(HasSubstr("no end after " + std::to_string(budget.time / 1min) +
                                           " minutes on the game's clock")));
}

}  // namespace
}  // namespace pelloran
