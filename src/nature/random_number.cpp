/*
 * Supplies seeded draws, and puts a range of numbers in an order made from them.
 */
#include "nature/random_number.h"

#include <cmath>
#include <random>

namespace pelloran {

RandomSource seededRandom(std::uint64_t seed) {
    return [engine = std::mt19937_64(seed)]() mutable {
        // The top 53 bits, scaled by 2^-53, fit a double exactly and stay below 1.
        return std::ldexp(static_cast<double>(engine() >> 11), -53);
    };
}

std::vector<int> randomNumber::generateRandom(int lower, int upper, const RandomSource& random) {
    std::vector<int> pool;
    for (int value = lower; value <= upper; ++value) pool.push_back(value);

    std::vector<int> order;
    while (!pool.empty()) {
        // With three left, draws below 0.25 pick the first and those from 0.75 the last.
        const auto pick =
            pool.begin() + std::lround(random() * static_cast<double>(pool.size() - 1));
        order.push_back(*pick);
        pool.erase(pick);
    }
    return order;
}

}  // namespace pelloran
