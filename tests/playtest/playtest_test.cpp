/*
 * Tests the script player in process, where a refused command throws a PlayError, and as the
 * playtest command, where a failure becomes exit status 1 and a line number. Messages are matched
 * by substring, so a change to their wording has to be made here too.
 */
#include "support/scratch.h"

namespace pelloran {
namespace {

using testing::HasSubstr;

TEST(Playtest, TapOnlyDoesWhatAFingerCould) {
    const std::pair<const char*, const char*> refusals[]{
        {"tap backbtn", "backbtn is hidden"},
        {"tap object2", "object2 is not armed"},
        {"tap hit2; tap object14; select 14; tap close2", "close2 is off the screen"},
        {"tap options; tap hit3", "hit3 is covered by stopPanel"},
        {"tap hit99", "there is no hit99"},
        {"expect view s4", R"(the view is "bg1", not "s4")"},
        {"wait soon", "soon is not a number"},
    };
    for (const auto& [commands, reason] : refusals) {
        // A row may move the game on before its last command is refused, as "tap hit2; tap
        // object14; select 14" does, so the next row needs a new player.
        Player player({.level = 2});
        const auto playThem = [&player, &commands = commands] { play(player, commands); };
        EXPECT_THAT(playThem, testing::ThrowsMessage<PlayError>(HasSubstr(reason)));
    }
    Player far({.level = 8});
    EXPECT_THAT([&] { far.tap("puz2.s1"); },
                testing::ThrowsMessage<PlayError>(HasSubstr("is only")));
}

TEST(Playtest, APlayPastItsBudgetFailsNamingWhereItWas) {
    const std::pair<Player::Budget, const char*> budgets[]{
        {{.inputs = 3, .time = 1h}, "no end after 3 inputs, in the view s5"},
        {{.inputs = 100, .time = 2min},
         "no end after 2 minutes on the game's clock, in the view s5"},
    };
    // Each row keeps its other limit out of reach: the script waits 140 seconds, over two minutes
    // but far under an hour, and its four commands are far fewer than 100 inputs.
    for (const auto& [budget, reason] : budgets) {
        Player player({.level = 2});
        player.limit(budget);
        const auto playOn = [&player] {
            play(player, "tap hit4; wait 70000; wait 70000; tap object2");
        };
        EXPECT_THAT(playOn, testing::ThrowsMessage<PlayError>(HasSubstr(reason)));
        // Running out leaves the game usable: under the default budget the same player goes back
        // and waits another 140 seconds.
        player.limit({});
        EXPECT_NO_THROW(play(player, "tap backbtn; wait 70000; wait 70000"));
    }
}

TEST(Playtest, AnswersLookTakesPicturesAndEndsAtTheFirstFailure) {
    const Scratch scratch;
    scratch.write(
        "script",
        "# a comment\ntap hit4\ntap object2\nlook\nshot a.png\nexpect strip\nshot b.png\n");
    const auto [status, output] = scratch.run("playtest --level 2 script");
    EXPECT_EQ(status, 1);
    EXPECT_THAT(
        output,
        HasSubstr(
            R"({"screen":"addlevel","view":"s5","strip":[2],"controls":[{"path":"options","frame":1,"x":52,)"));
    EXPECT_THAT(output, HasSubstr("line 6"));
    EXPECT_GT(std::filesystem::file_size(scratch.path() / "a.png"), 50'000U);
    EXPECT_FALSE(std::filesystem::exists(scratch.path() / "b.png"));
}

}  // namespace
}  // namespace pelloran
