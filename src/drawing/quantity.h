#pragma once

#include <optional>
#include <string_view>

namespace pelloran {

/// A number and the unit written right after it, as the painter reads lengths: "12.5px", "50%".
struct Quantity {
    double value = 0;
    std::string_view unit;  ///< letters, or "%"; empty for a plain number
};

/// Takes a number, as SVG and CSS spell one, off the front of `text`. Nothing, and `text` as it
/// was, if none begins there or it is not finite: `nan`, `inf` and numbers past the range of a
/// double are no numbers, so that no check that compares one can be switched off by it.
std::optional<double> takeNumber(std::string_view& text);

/// The same, with the letters or the "%" that follow it.
std::optional<Quantity> takeQuantity(std::string_view& text);

/// Whether the unit is this one, in lower case, as CSS reads units in any case.
bool isUnit(std::string_view unit, std::string_view lower);

}  // namespace pelloran
