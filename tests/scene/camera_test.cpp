/*
 * Checks how hotspots zoom the picture of a room, how the back buttons undo that, and how rooms
 * lead to each other. Zooming in takes 1000 ms and zooming out 500 ms, so the scripts look one
 * millisecond before and at those moments. expectZoomsStayInside() tries the hotspots of one room
 * in turn and may end in another room, which the tests use to go on with that room.
 */
#include "stage/names.h"
#include "support/play.h"

namespace pelloran {
namespace {

class Camera : public testing::Test {
protected:
    const Affine& picture() { return player.clip("baseImage").transform(); }

    Player player{{.level = 8}};
};

TEST_F(Camera, AZoomCentresItsHotspotUnderTheBlockerAndTheButtonTakesItBack) {
    const Point spot = player.clip("hit13").position();
    play(player,
         "expect hidden pback_btn; tap hit13; wait 999; expect shown stop_mc; expect hidden "
         "pback_btn; wait 1; expect hidden stop_mc");
    // The offset puts the hotspot at (573.5, 329.5) whatever its own place. For a spot at x = 100
    // it is 573.5 - 1200 = -626.5, and 12 * 100 - 626.5 gives 573.5 again.
    EXPECT_EQ(picture(), (Affine{12, 0, 0, 12, 573.5 - 12 * spot.x, 329.5 - 12 * spot.y}));
    play(player,
         "tap pback_btn; wait 499; expect hidden stop_mc; expect hidden hit13; wait 1; expect "
         "shown hit13");
    EXPECT_EQ(picture(), Affine{});
}

TEST_F(Camera, ARoomIsLeftOnlyFromItsWholePictureAndAlwaysEnteredWhole) {
    // backbtn1 is tapped only 100 ms into the zoom out of bg2, so the room is left with that zoom
    // still under way. The last wait gives it time to disturb bg1, which must stay whole.
    play(player, R"(tap hit19; wait 1000; expect view bg2; expect hidden vback_btn
        tap hit3; wait 1000; expect hidden backbtn1; tap vback_btn; wait 100; tap backbtn1
        expect view bg1; expect shown hit19; expect hidden pback_btn; wait 1000)");
    EXPECT_EQ(picture(), Affine{});
}

TEST_F(Camera, AForcedZoomHappensAtOnceAndOnlyOnce) {
    walk(player, "level8", "The safe");
    play(player,
         "tap hit12; wait 1100; tap s1 5; tap s2 8; tap s3 3; tap s4 4; wait 500; expect hidden "
         "hit12");
    EXPECT_EQ(picture().a, 4);
    // Going to the other room and back enters this one afresh, which would show the zoom a second
    // time if it were not spent.
    play(player, "tap pback_btn; wait 500; tap hit19; wait 1000; tap backbtn1");
    EXPECT_EQ(picture(), Affine{});
}

/// Checks every hotspot of the room shown, zooming back out with this button. A hotspot that leads
/// to a room without a back button ends the round there.
void expectZoomsStayInside(Player& player, const std::string& button) {
    // A copy, because the view is compared with it after a hotspot may have changed the room.
    const std::string room(player.scene()->view());
    for (int number = 1; number < 20; ++number) {
        const std::string hotspot = numbered("hit", number);
        if (!answers(player, hotspot)) continue;
        player.tap(hotspot);
        // Taken before the wait, from where the picture is heading rather than where it is. The
        // inverse turns the play area into the part of the picture that will fill it: at a scale
        // of 4, a quarter of its width and height.
        const Rect seen = player.clip("baseImage").destination().inverse()(playArea);
        EXPECT_TRUE(playArea.contains(seen)) << room << ' ' << hotspot;
        player.wait(1s);
        const auto controls = player.controls();
        const auto back = std::ranges::find_if(controls, [](const auto& control) {
            return control.clip->name().find("back") != std::string::npos;
        });
        if (player.scene()->view() != room && back == controls.end()) return;
        // Still in the same room, the hotspot has only zoomed; otherwise the back button found
        // above returns to the room under check, so that the loop can go on.
        player.tap(player.scene()->view() == room ? button : back->clip->name());
        player.wait(500ms);
    }
}

TEST_F(Camera, NoZoomOfLevel8ShowsAPicturesEdge) {
    expectZoomsStayInside(player, "pback_btn");
    play(player, "tap hit19; wait 1000");
    expectZoomsStayInside(player, "vback_btn");
}

TEST(CameraOfLevel9, NoZoomShowsAPicturesEdge) {
    Player player({.level = 9});
    walk(player, "level9", "The phone");  // by now every hotspot is offered
    expectZoomsStayInside(player, "pback_btn");
    play(player, "tap pback_btn");
    expectZoomsStayInside(player, "vback_btn");
}

TEST(CameraOfLevel9, OneButtonZoomsOutOrElseLeadsToTheOtherRoomAndShowsWhich) {
    Player player({.level = 9});
    // Frame 2 of the button stands for zooming out and frame 1 for leading to the other room, so
    // the same button is tapped twice with different results.
    play(player, R"(tap hit1; wait 999; expect hidden pback_btn; wait 1; expect frame pback_btn 2
        tap pback_btn; wait 499; expect hidden pback_btn; wait 1; expect view bg1
        expect frame pback_btn 1; tap pback_btn; expect view bg2; tap vback_btn; expect view bg1)");
}

TEST(CameraOfLevel10, NoZoomShowsAPicturesEdgeAndEachRoomsLastHotspotLeadsToTheOther) {
    Player player({.level = 10});
    expectZoomsStayInside(player, "pback_btn");
    play(player, "expect view ss1; expect hidden vback_btn");
    expectZoomsStayInside(player, "vback_btn");
    play(player, "expect view bg1; expect hidden pback_btn");
}

}  // namespace
}  // namespace pelloran
