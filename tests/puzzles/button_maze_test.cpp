/*
 * Drives the car through the maze on level 10 and checks wrong turns, the timed arrival and
 * leaving in the middle of it. `route` and `frames` run in parallel: at junction i the car stands
 * on frames[i], and route[i] is the button that takes it on. The fixture walks as far as the road
 * map; the buttons answer only 100 ms later, so the tests wait before they drive.
 */
#include "stage/names.h"
#include "support/play.h"

namespace pelloran {
namespace {

/// The buttons that drive the car home, and the frame that it is on before each.
constexpr std::array route{1, 4, 1, 4, 4, 1, 2, 1, 2, 1, 2};
constexpr std::array frames{1, 2, 4, 6, 8, 10, 12, 14, 15, 16, 18};

class ButtonMaze : public testing::Test {
protected:
    ButtonMaze() {
        // Every other lock on the way finds an advert loaded.
        walk(player, "level10", "The locker");
        player.tap("interstitial");
        walkOn(player, "level10", "The locker", "The lid");
        player.tap("interstitial");
        walkOn(player, "level10", "The lid", "The road map");
    }

    void press(int button) { player.tap(numbered("s", button)); }
    void drive(std::size_t stretches) {
        for (std::size_t at = 0; at < stretches; ++at) press(route.at(at));
    }

    Player player{{.level = 10, .settings = Settings{}}};
};

TEST_F(ButtonMaze, AWrongTurnSendsTheCarBackAndStraightOnWhereNoRoadGoesDoesNothing) {
    player.wait(99ms);
    EXPECT_FALSE(answers(player, "s1"));
    player.wait(1ms);
    // Tries the three wrong buttons at each junction, driving there afresh each time. At junction
    // 1 the right button is 4: button 1, which brought the car there, leaves it on frame 2, while
    // 2 and 3 send it to frame 1.
    for (std::size_t junction = 0; junction < route.size(); ++junction) {
        for (const int button : {1, 2, 3, 4}) {
            if (button == route[junction]) continue;
            drive(junction);
            ASSERT_EQ(player.clip("car").frame(), frames[junction]);
            press(button);
            const bool straightOn = junction > 0 && button == route[junction - 1];
            EXPECT_EQ(player.clip("car").frame(), straightOn ? frames[junction] : 1)
                << "junction " << junction << ", button " << button;
            // Button 3 is nowhere in the route, so it sends back a car that a straight-on press
            // left standing, and the next drive begins at the start.
            press(3);
        }
    }
}

TEST_F(ButtonMaze, TheGoalLeadsToTheReceiverAndThenAsksForAnAdvert) {
    loadAdvert(player);
    player.wait(100ms);
    drive(route.size());
    // Counted from the last press, stop_mc goes at 900 ms, and the view changes and the advert
    // appears at 899 + 1 + 599 + 1 = 1,500 ms.
    play(player, R"(expect hidden car; wait 899; expect shown stop_mc; wait 1; expect hidden stop_mc
        wait 599; expect view bg3)");
    EXPECT_FALSE(answers(player, "interstitial"));
    play(player, R"(wait 1; expect view ss1; expect frame receiver 2; expect hidden stop_mc
        expect shown interstitial)");
    EXPECT_EQ(player.clip("baseImage").scale(), 7);
}

TEST_F(ButtonMaze, LeavingDuringTheArrivalKeepsTheSuccessAndDropsTheRest) {
    loadAdvert(player);
    player.wait(100ms);
    drive(route.size());
    // Leaves 900 ms into the arrival. The 1,000 ms after that run past the 1,500 ms mark, so a
    // step still pending would have had its time.
    play(player, "wait 900; tap tback_btn; expect view ss1; expect frame receiver 2; wait 1000");
    EXPECT_EQ(player.clip("baseImage").scale(), 7);
    play(player, R"(tap vback_btn; wait 500; tap hit5; wait 1000; expect frame laptop 4
        expect hidden top1; tap hit8; wait 1000; expect shown hit3)");
}

}  // namespace
}  // namespace pelloran
