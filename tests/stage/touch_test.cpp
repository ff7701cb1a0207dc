/*
 * Presses, moves and releases fingers on overlapping shapes and checks which clip hears of it.
 * Tests arm clips with handlers that log a name, send touches at chosen points and compare the
 * log, so a touch that should reach nobody shows up as a missing entry.
 */
#include <gmock/gmock.h>

#include "support/sketch.h"

namespace pelloran {
namespace {

using testing::ElementsAre;

class Touch : public testing::Test, protected Sketch {
protected:
    // Later shapes lie on top: `high` covers the left third of `low` and `wall` the right third.
    // The nameless rectangle covers all three and is plain artwork.
    Touch()
        : Sketch(R"svg(
        <symbol id="top" data-frames="2">
          <rect data-name="low" width="300" height="100"/>
          <rect data-name="high" data-on="1" width="100" height="100"/>
          <rect data-name="wall" data-blocker="" x="200" width="100" height="100"/>
          <rect width="300" height="100"/>
          <rect data-name="slanted" transform="translate(500 300) rotate(45)" x="-100" y="-10" width="200" height="20"/>
          <g data-name="window" data-mask="0 400 50 50"><rect data-name="wide" y="400" width="500" height="50"/></g>
        </symbol>)svg") {}

    void note(const char* name, Event event = Event::press) {
        top[name].on(event, [this, name] { log.emplace_back(name); });
    }

    std::vector<std::string> log;
};

TEST_F(Touch, GoesToTheTopmostVisibleArmedClipOrBlockerAndNoFurther) {
    note("low");
    touch({50, 50});  // through artwork and a clip that is not armed
    note("high");
    touch({50, 50});
    // This point is over `low` too, but `wall` lies above it and swallows the touch.
    touch({250, 50});
    top["high"].setVisible(false);
    touch({50, 50});
    EXPECT_THAT(log, ElementsAre("low", "high", "low"));
}

TEST_F(Touch, FollowsRotationAndMasks) {
    note("slanted");
    note("window.wide");
    // Turned by 45 degrees, the bar runs through (550, 350), while (550, 250) lies within its
    // upright bounding box but off the bar. The mask ends at x = 50, so 75 misses although `wide`
    // reaches there.
    for (const Point point : {Point{550, 350}, {550, 250}, {25, 425}, {75, 425}}) touch(point);
    EXPECT_THAT(log, ElementsAre("slanted", "window.wide"));
}

TEST_F(Touch, AClickNeedsItsPressAndReleaseOnOneControlAndOnlyTheFirstFingerCounts) {
    note("low", Event::click);
    note("high", Event::click);
    // The first finger goes down on `high` and the second on `low`. The release over `low` clicks
    // neither: `high` was left, and the second finger does not count.
    stage.press({50, 50});
    stage.press({150, 50});
    stage.release({150, 50});
    EXPECT_THAT(log, ElementsAre());
    touch({150, 50});
    EXPECT_THAT(log, ElementsAre("low"));
}

TEST_F(Touch, AHandlerMayRemoveItsOwnClip) {
    Clip& high = top["high"];
    // Frame 2 has no `high`, so the clip goes while its own handler runs. Its path must still be
    // readable then, and its click must not follow.
    high.on(Event::press, [&] {
        top.show(2);
        log.push_back(high.path());
    });
    note("high", Event::click);
    touch({50, 50});
    EXPECT_THAT(log, ElementsAre("top.high"));
}

TEST_F(Touch, ADraggedClipFollowsTheFingerInItsParentsCoordinates) {
    top.setScale(2);
    Clip& high = top["high"];
    high.on(Event::press, [&] { high.startDrag(); });
    high.listen(Signal::pointerRelease, [&] { high.stopDrag(); });
    stage.press({10, 10});
    // The parent is scaled by 2, so the finger at (1000, 600) is at (500, 300) for the clip. The
    // clip's origin goes to the finger itself, wherever it was grabbed.
    stage.move({1000, 600});
    EXPECT_TRUE(high.overlaps(top["slanted"]));
    stage.release({1000, 600});
    // After the release a new press and move must leave the position as it was.
    stage.press({700, 20});
    stage.move({700, 30});
    EXPECT_EQ(high.position(), (Point{500, 300}));
}

}  // namespace
}  // namespace pelloran
