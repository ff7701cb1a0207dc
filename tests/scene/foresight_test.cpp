/*
 * Checks which frames the stage foresees, as prospects, from where play stands. foreseenViews()
 * keeps the prospects of the scene's own clip and names their views, parted by whether a control
 * leads there. The tests look at them as views change, a panel opens and the camera zooms.
 */
#include "support/play.h"

namespace pelloran {
namespace {

using testing::IsSupersetOf;

/// The views that the scene's prospects show: those led to by a control, and those from anywhere.
std::pair<std::vector<std::string>, std::vector<std::string>> foreseenViews(Player& player) {
    const Clip& scene = player.scene()->clip();
    std::pair<std::vector<std::string>, std::vector<std::string>> views;
    for (const Prospect& prospect : player.stage().prospects()) {
        if (prospect.clip != &scene) continue;
        // Frames count from 1 and labels from 0, so frame 3 has the label at index 2; at() throws
        // if a frame has no label.
        const std::string& label =
            scene.symbol().labels.at(static_cast<std::size_t>(prospect.frame - 1));
        (prospect.control ? views.first : views.second).push_back(label);
    }
    return views;
}

TEST(Foresight, AViewForeseesItsHotspotsItsBackButtonAndTheViewsWhoseBackButtonLeadsToIt) {
    Player player{{.level = 1}};
    const auto [led, fromAnywhere] = foreseenViews(player);
    EXPECT_THAT(led, IsSupersetOf(
                         {"s12", "s5", "s9", "s4", "s2", "s15", "s7", "s18", "s16", "s19", "pg2"}));
    EXPECT_THAT(fromAnywhere, IsSupersetOf({"s3", "s13", "s21"})) << "led to by props";

    play(player, "tap hit1; wait 100");
    EXPECT_THAT(foreseenViews(player).first, IsSupersetOf({"pg1"})) << "by the back button";
}

TEST(Foresight, APanelIsForeseenSlidingInFromWhereItEntersWhileItsIconIsInSight) {
    Player player{{.level = 1}};
    play(player, "tap backbutton; tap hit1; tap object1; tap back_btn");
    const Clip& panel = player.clip("panel1_mc");
    // Held in a local because foreseen is an iterator into it and is read further down.
    const auto prospects = player.stage().prospects();
    const auto foreseen = std::ranges::find(prospects, &panel, &Prospect::clip);
    // Stops the test here if the panel is not foreseen, since the next lines dereference the
    // iterator.
    ASSERT_NE(foreseen, prospects.end());
    EXPECT_TRUE(foreseen->control);
    EXPECT_TRUE(foreseen->from);

    play(player, "select 1; wait 500");
    EXPECT_EQ(std::ranges::count(player.stage().prospects(), &panel, &Prospect::clip), 0)
        << "not once it is open";
}

TEST(Foresight, ARoomForeseesNothingOfItsOwnWhileTheCameraIsZoomedIn) {
    Player player{{.level = 8}};
    play(player, "tap hit13; wait 1000");
    const auto [led, fromAnywhere] = foreseenViews(player);
    // This speaks for the scene's own views only: prospects of other clips were left out by
    // foreseenViews().
    EXPECT_TRUE(led.empty() && fromAnywhere.empty());
}

}  // namespace
}  // namespace pelloran
