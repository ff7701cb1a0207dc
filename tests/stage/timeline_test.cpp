/*
 * Plays a three-frame symbol with one permanent child, two children that come and go, and one
 * moved by keys, and pins down how time and frames act on clips. Changing frames builds and
 * removes children and runs their steps; `stage.advance` then drives timers, frame steps, tweens
 * and playing. Most tests write to a shared `log`, so the order of entries is what they check.
 */
#include <gmock/gmock.h>

#include "stage/fault.h"
#include "support/sketch.h"

namespace pelloran {
namespace {

using testing::ElementsAre;

class Timeline : public testing::Test, protected Sketch {
protected:
    // The range `two-3` mixes a label with a frame number: `a` and `b` stand on frames 2 and 3 and
    // are gone on frame 1.
    Timeline()
        : Sketch(R"(
        <symbol id="pair" data-frames="2"/>
        <symbol id="top" data-labels="one two three">
          <use data-name="always" href="#pair"/>
          <g data-on="two-3"><use data-name="a" href="#pair"/><use data-name="b" href="#pair"/></g>
          <g data-name="mover" data-keys="1 0 0 0; 3 100 40 90"/>
        </symbol>)") {}

    std::vector<std::string> log;
};

TEST_F(Timeline, AChildLivesAsLongAsItsRangeIsShownAndIsBuiltAnewOnReturn) {
    top["always"].show(2);
    top.show("two");
    top["a"].show(2);
    top.show(3);
    EXPECT_EQ(top["a"].frame(), 2);
    top.show(1);
    EXPECT_EQ(top.find("a"), nullptr);
    // A frame number past the end lands on the last frame, so 99 shows `three`. The new `a` is
    // back on frame 1, while `always` never left and keeps its 2.
    top.show(99);
    EXPECT_EQ(top.label(), "three");
    EXPECT_EQ(top["a"].frame(), 1);
    EXPECT_EQ(top["always"].frame(), 2);
}

TEST_F(Timeline, ArrivalBuildsAllChildrenThenRunsTheirStepsThenItsOwnAndOnlyOnce) {
    // The step for `a` runs first, so finding `b` already there proves that all children are built
    // before a single step runs.
    top.onBuilt(
        [&](Clip& built) { log.push_back(built.name() + (top.find("b") ? "" : " too early")); });
    top.onFrame([&] { log.emplace_back(top.label()); });
    top.show(2);
    top.show(2);
    EXPECT_THAT(log, ElementsAre("a", "b", "two"));
}

TEST_F(Timeline, AStepThatLeavesTheFrameSkipsTheStepsStillOwedToIt) {
    top.onBuilt([&](Clip& built) {
        log.push_back(built.name());
        // Going back to frame 1 inside the step for `a` removes `b` too, so its step is dropped.
        // The frame step runs once, for the frame finally shown, and logs `one`.
        top.show(1);
    });
    top.onFrame([&] { log.emplace_back(top.label()); });
    top.show(2);
    EXPECT_THAT(log, ElementsAre("a", "one"));
}

TEST_F(Timeline, WhatAClipHasSetGoingEndsWhenItLeaves) {
    top.show(2);
    Clip& a = top["a"];
    const auto note = [&] { log.emplace_back("late"); };
    a.after(10ms, note);
    a.every(10ms, note);
    a.eachFrame(note);
    a.tween({.alpha = 0}, 10ms, note);
    a.listen(Signal::tilt, note);
    top.show(1);
    // Work given to a clip that has already left is dropped as well, so nothing is due afterwards.
    a.after(10ms, note);
    EXPECT_FALSE(stage.nextDue());
    stage.tilt(1);
    stage.advance(1s);
    EXPECT_THAT(log, ElementsAre());
}

TEST_F(Timeline, WhatKeepsRunningIsARepeatingTimerOrAFrameStepBelowAClipButNoTweenOrPlaying) {
    top.show(2);
    Clip& a = top["a"];
    a.after(10ms, [] {});
    a.tween({.alpha = 0}, 10ms);
    a.playFrom(1);
    top["always"].play(1, 2);
    EXPECT_FALSE(top.keepsRunning());
    const std::function<Scheduler::Ticket(Clip&)> starts[]{
        [](Clip& clip) { return clip.every(10ms, [] {}); },
        [](Clip& clip) { return clip.eachFrame([] {}); },
    };
    // The question looks downwards: `top` answers for its child `a`, but the sibling `b` is not
    // affected. Cancelling the ticket has to take the answer back.
    for (const auto& start : starts) {
        const Scheduler::Ticket ticket = start(a);
        EXPECT_TRUE(top.keepsRunning());
        EXPECT_FALSE(top["b"].keepsRunning());
        a.cancel(ticket);
        EXPECT_FALSE(top.keepsRunning());
    }
}

TEST_F(Timeline, TimersRunInTimeOrderAndFramesSixtyTimesASecond) {
    int frames = 0;
    top.eachFrame([&] { ++frames; });
    top.every(400ms, [&] { log.emplace_back("tick"); });
    // The inner timer is set at 500 ms with no delay and runs within the same `advance`, hence
    // between the ticks at 400 and 800 ms.
    top.after(500ms, [&] { top.after(0ms, [&] { log.emplace_back("chained"); }); });
    stage.advance(1s);
    EXPECT_THAT(log, ElementsAre("tick", "chained", "tick"));
    stage.advance(59s);
    EXPECT_EQ(frames, 3600);
}

TEST_F(Timeline, ATweenEasesToItsExactEndAndANewOneReplacesIt) {
    Clip& clip = top["always"];
    clip.tween({.position = Point{100, 0}}, 1s, [&] { log.emplace_back("first"); });
    stage.advance(500ms);
    // Halfway through its time the tween has covered three quarters of the way; an even one would
    // be at 50.
    EXPECT_DOUBLE_EQ(clip.position().x, 75);
    // The second tween starts from wherever the first had got to. The first is dropped along with
    // its callback, so `first` is not logged.
    clip.tween({.position = Point{-7, 3}, .scale = 4}, 1s, [&] { log.emplace_back("second"); });
    stage.advance(1s);
    EXPECT_EQ(clip.transform(), (Affine{4, 0, 0, 4, -7, 3}));
    EXPECT_THAT(log, ElementsAre("second"));
}

TEST_F(Timeline, KeysMoveAChildEvenlyAsTheTimelinePlays) {
    top.playFrom(1);
    // One frame lasts about 16.7 ms, so 17 ms lead to frame 2, midway between the keys on 1 and 3:
    // half of (100, 40) and of 90 degrees. At 51 ms three frames have passed and the timeline has
    // wrapped round to 1.
    stage.advance(17ms);
    EXPECT_EQ(top["mover"].position(), (Point{50, 20}));
    EXPECT_NEAR(top["mover"].rotation(), 45, 1e-9);
    stage.advance(34ms);
    EXPECT_EQ(top.frame(), 1);
}

TEST_F(Timeline, AMissingNameIsAFaultWithItsFileAndWholePath) {
    EXPECT_THAT(
        [&] { top["always.lid"]; },
        testing::ThrowsMessage<Fault>(testing::ContainsRegex("sketch.svg:3.*top.always.lid")));
}

}  // namespace
}  // namespace pelloran
