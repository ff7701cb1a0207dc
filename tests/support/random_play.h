#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/revisits.h"

namespace pelloran {

/// What the random player finds in a level from a seed, with what it was told each view forgot,
/// each fault followed by how to replay it. The play runs in a process of its own, which writes its
/// inputs as it goes, so that a crash or a hang is a fault too, told with the input it was at.
std::vector<std::string> randomPlayFaults(int level, std::uint64_t seed,
                                          const std::vector<Revisits::Reset>& resets);

}  // namespace pelloran
