/*
 * Reads numbers and lengths off the front of a view. The end of the number is found first, by its
 * spelling alone; from_chars must then stop exactly there, and only on success does the view move
 * on.
 */
#include "drawing/quantity.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace pelloran {
namespace {

bool isDigit(std::string_view text, std::size_t at) {
    // Past the end counts as no digit, so callers may look ahead without checking the length.
    return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0;
}

std::size_t pastDigits(std::string_view text, std::size_t at) {
    while (isDigit(text, at)) ++at;
    return at;
}

/// Where the number spelled at the front of the text ends: a sign, digits with or without a
/// fraction, and an exponent only if digits follow its `e`, which may begin a unit such as `em`.
std::size_t numberEnd(std::string_view text) {
    std::size_t at = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    std::size_t end = pastDigits(text, at);
    bool digits = end > at;
    if (end < text.size() && text[end] == '.') {
        const std::size_t fraction = pastDigits(text, end + 1);
        digits = digits || fraction > end + 1;
        end = fraction;
    }
    // A lone sign or dot is no number.
    if (!digits) return 0;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        const std::size_t sign =
            end + 1 < text.size() && (text[end + 1] == '+' || text[end + 1] == '-') ? 1 : 0;
        // "2em" ends after the 2, which leaves "em" as its unit, while "2e3" is read whole.
        if (isDigit(text, end + 1 + sign)) end = pastDigits(text, end + 1 + sign);
    }
    return end;
}

}  // namespace

std::optional<double> takeNumber(std::string_view& text) {
    const std::size_t end = numberEnd(text);
    if (end == 0) return std::nullopt;
    // from_chars accepts a minus but not a plus.
    const std::size_t from = text[0] == '+' ? 1 : 0;
    double value = 0;
    const auto [rest, error] = std::from_chars(text.data() + from, text.data() + end, value);
    if (error != std::errc{} || rest != text.data() + end || !std::isfinite(value))
        return std::nullopt;
    text.remove_prefix(end);
    return value;
}

std::optional<Quantity> takeQuantity(std::string_view& text) {
    const auto value = takeNumber(text);
    if (!value) return std::nullopt;
    std::size_t end = 0;
    if (!text.empty() && text[0] == '%') end = 1;
    while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end])) != 0) ++end;
    // The unit points into the caller's characters, so it must not outlive them. "12.5px;" gives
    // 12.5 and "px", and leaves ";".
    const Quantity quantity{*value, text.substr(0, end)};
    text.remove_prefix(end);
    return quantity;
}

bool isUnit(std::string_view unit, std::string_view lower) {
    // Only the first text is lowered, so the second must be in lower case already.
    return std::ranges::equal(unit, lower, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

}  // namespace pelloran
