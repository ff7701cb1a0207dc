#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace pelloran {

/// Draws a uniform number in [0, 1).
using RandomSource = std::function<double()>;

/// The same seed gives the same draws everywhere.
RandomSource seededRandom(std::uint64_t seed);

namespace randomNumber {

/// Every number from `lower` to `upper` once. Deliberately not a fair shuffle: the first and the
/// last of the numbers left are half as likely to come next as each of the others.
std::vector<int> generateRandom(int lower, int upper, const RandomSource& random);

}  // namespace randomNumber
}  // namespace pelloran
