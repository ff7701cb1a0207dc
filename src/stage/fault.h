#pragma once

#include <stdexcept>

namespace pelloran {

/// A mistake in the game's own content, such as a name that a drawing lacks.
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace pelloran
