#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pelloran {

/// The name of one of a series: ("hit", 13) gives "hit13".
std::string numbered(std::string_view stem, int number);

/// The number of a name that is `stem` followed by digits and nothing else.
std::optional<int> numberAfter(std::string_view stem, std::string_view name);

/// The digits that end a name; a fault if there are none.
int trailingNumber(std::string_view name);

}  // namespace pelloran
