/*
 * Builds and takes apart names that end in a number.
 */
#include "stage/names.h"

#include <charconv>

#include "stage/fault.h"

namespace pelloran {

std::string numbered(std::string_view stem, int number) {
    return std::string(stem) + std::to_string(number);
}

std::optional<int> numberAfter(std::string_view stem, std::string_view name) {
    if (!name.starts_with(stem)) return std::nullopt;
    int number = 0;
    const char* last = name.data() + name.size();
    const auto [end, error] = std::from_chars(name.data() + stem.size(), last, number);
    // No digits, a number too large for int, or anything after the digits, as in "hit13b", gives
    // nothing.
    if (error != std::errc{} || end != last) return std::nullopt;
    return number;
}

int trailingNumber(std::string_view name) {
    // For "lamp12" the stem is "lamp"; for a name of digits alone, npos + 1 makes it empty.
    const auto number = numberAfter(name.substr(0, name.find_last_not_of("0123456789") + 1), name);
    if (!number) throw Fault("the name " + std::string(name) + " does not end in a number");
    return *number;
}

}  // namespace pelloran
