/*
 * Checks, with a fixed draw in place of chance, that generateRandom returns the numbers of a
 * closed range in an order set by the draws, and nothing for a range that ends before it starts.
 */
#include "nature/random_number.h"

#include <gmock/gmock.h>

namespace pelloran {
namespace {

using randomNumber::generateRandom;
using testing::ElementsAre;

TEST(RandomNumber, PicksTheRoundedPositionAmongTheNumbersLeft) {
    const auto always = [](double draw) { return [draw] { return draw; }; };
    EXPECT_THAT(generateRandom(3, 6, always(0)), ElementsAre(3, 4, 5, 6));
    EXPECT_THAT(generateRandom(3, 6, always(0.999)), ElementsAre(6, 5, 4, 3));
    // With three numbers left, 0.25 * 2 = 0.5 rounds up to position 1, the 2; of the 1 and 3 then
    // left, 0.25 * 1 rounds down to position 0. 0.249 * 2 stays below a half, so there the 1 comes
    // first.
    EXPECT_THAT(generateRandom(1, 3, always(0.25)), ElementsAre(2, 1, 3));
    EXPECT_THAT(generateRandom(1, 3, always(0.249)), ElementsAre(1, 2, 3));
    EXPECT_THAT(generateRandom(5, 4, always(0)), ElementsAre());
}

}  // namespace
}  // namespace pelloran
