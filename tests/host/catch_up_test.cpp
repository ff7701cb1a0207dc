#include "host/catch_up.h"

#include <gtest/gtest.h>

#include "support/sketch.h"

namespace pelloran {
namespace {

/// A stage on a clock of the test's, whose display frames each take the clock some time.
class CatchingUp : public testing::Test, protected Sketch {
protected:
    CatchingUp() : Sketch(R"(<symbol id="top"/>)") {
        top.eachFrame([this] { clock += workPerFrame; });
    }

    CatchUp::Clock::time_point clock{};
    CatchUp::Clock::duration workPerFrame{};
    CatchUp catchUp{stage, [this] { return clock; }};
};

TEST_F(CatchingUp, TheStageIsBroughtToTheClockUnlessThatTakesOverATenthOfASecond) {
    clock += 10s;
    catchUp();
    EXPECT_EQ(stage.now(), 10s);

    // A game too slow to keep up does a tenth of a second's work, and the rest is dropped.
    workPerFrame = 20ms;
    clock += 10s;
    catchUp();
    EXPECT_GT(stage.now(), 10s + 50ms);
    EXPECT_LT(stage.now(), 10s + 200ms);
    const Duration dropped = stage.now();
    catchUp();
    EXPECT_EQ(stage.now(), dropped);
}

}  // namespace
}  // namespace pelloran
