#pragma once

#include <algorithm>
#include <vector>

namespace pelloran {

/// The order in which the player has found a level's four symbols, which opens its order lock.
class SymbolClue {
public:
    /// The rank at which the symbol was found, counted from 1; it is found now if it had not been.
    int record(int symbol) {
        if (std::ranges::count(pusharr_, symbol) == 0) pusharr_.push_back(symbol);
        return static_cast<int>(std::ranges::find(pusharr_, symbol) - pusharr_.begin()) + 1;
    }

    const std::vector<int>& pusharr() const { return pusharr_; }

private:
    std::vector<int> pusharr_;
};

}  // namespace pelloran
