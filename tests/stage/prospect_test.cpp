/*
 * Sets up a small two-symbol drawing and checks what the stage can tell about frames that are not
 * on show yet. The first two tests ask `displayListAhead` for the pieces a clip would draw on a
 * given frame and compare artwork and positions. The last one lets clips announce prospects
 * through `foresee` callbacks and checks the order in which `stage.prospects()` gathers them.
 */
#include <gtest/gtest.h>

#include "stage/display_list.h"
#include "support/sketch.h"

namespace pelloran {
namespace {

class Prospects : public testing::Test, protected Sketch {
protected:
    Prospects()
        : Sketch(R"(
        <symbol id="lamp" data-frames="2">
          <rect data-on="1" width="10" height="10" fill="#f00"/>
          <rect data-on="2" width="10" height="10" fill="#0f0"/>
        </symbol>
        <symbol id="top" data-labels="hall room">
          <rect width="100" height="100" fill="#000"/>
          <use data-name="lamp" href="#lamp" x="5"/>
          <g data-on="room"><use data-name="chair" href="#lamp" x="40"/></g>
        </symbol>)") {}

    /// The artwork of the lamp's own frame.
    std::shared_ptr<const Artwork> lampOn(int frame) const {
        return top["lamp"].symbol().placements.at(static_cast<std::size_t>(frame - 1)).artwork;
    }
};

TEST_F(Prospects, AFrameNotShownYetIsDrawnWithTheChildrenItKeepsAsTheyStandAndNewOnesAsBuilt) {
    top["lamp"].show(2);
    // The offsets add up: the list is moved by 7, so the lamp at 5 is drawn at 12 and the chair at
    // 40 at 47. The lamp is already built and keeps its frame 2, while the chair stands only on
    // `room` and so is drawn on its first frame.
    const auto list = displayListAhead({&top, 2, Affine::translation({7, 0}), {}}, {});
    ASSERT_EQ(list.size(), 3U);
    EXPECT_EQ(list[0].artwork, top.symbol().placements[0].artwork);
    EXPECT_EQ(list[1].artwork, lampOn(2));
    EXPECT_EQ(list[1].transform.offset(), (Point{12, 0}));
    EXPECT_EQ(list[2].artwork, lampOn(1));
    EXPECT_EQ(list[2].transform.offset(), (Point{47, 0}));

    // The lamp itself stays visible here; hiding the clip above it is enough to empty its list.
    top.setVisible(false);
    EXPECT_EQ(displayListAhead({&top["lamp"], 1, {}, {}}, {}).size(), 0U) << "its parent is hidden";
}

TEST_F(Prospects, ASlideStartsWhereItSetsOffAndEndsWhereTheProspectHasIt) {
    // The outer scaling applies to both ends of the slide: it starts at -100 and is drawn from
    // -200, and it ends at 50 and is drawn at 100.
    const auto list = displayListAhead(
        {&top["lamp"], 1, Affine::translation({50, 0}), {}, Affine::translation({-100, 0})},
        Affine::scaling(2, 2));
    ASSERT_EQ(list.size(), 1U);
    EXPECT_EQ(list[0].transform.offset(), (Point{-200, 0}));
    EXPECT_EQ(list[0].destination.offset(), (Point{100, 0}));
}

/// The finger has not moved from the corner.
TEST_F(Prospects, NearestToTheFingerFirstThoseFromAnywhereLastAndNoneFromWhatIsHidden) {
    const auto at = [](const Clip& clip, std::optional<Point> control) {
        return Prospect{&clip, 1, {}, control};
    };
    top["lamp"].foresee([&] {
        return std::vector{at(top["lamp"], Point{100, 0}), at(top["lamp"], std::nullopt)};
    });
    top.foresee([&] { return std::vector{at(top, Point{0, 10})}; });
    // The chair must be built before a callback can be hung on it, and it stands on `room` alone.
    top.show("room");
    top["chair"].foresee([&] { return std::vector{at(top["chair"], Point{1, 1})}; });
    // Its point (1, 1) would come first by distance, so hiding it leaves three of four prospects:
    // distance 10, distance 100, then the one without a point.
    top["chair"].setVisible(false);

    const auto prospects = stage.prospects();
    ASSERT_EQ(prospects.size(), 3U);
    EXPECT_EQ(prospects[0].clip, &top);
    EXPECT_EQ(prospects[1].control, (Point{100, 0}));
    EXPECT_FALSE(prospects[2].control);
}

}  // namespace
}  // namespace pelloran
