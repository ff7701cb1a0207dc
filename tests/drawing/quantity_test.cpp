/*
 * Reads a number and its unit off the front of a text, and checks the value, the unit and what is
 * left for spellings that are easily misread.
 */
#include "drawing/quantity.h"

#include <gmock/gmock.h>

namespace pelloran {
namespace {

TEST(Quantity, ReadsNumbersAsTheyAreSpelledAndNoneThatIsNotFinite) {
    struct Reading {
        const char* text;
        std::optional<double> value;
        const char* unit;
        const char* rest;
    };
    // Hexadecimal is not known: of `0x10` the number is 0, the x is its unit, and 10 is left over.
    const Reading readings[]{
        {"12.5px 3", 12.5, "px", " 3"},
        {"-3e2,1", -300, "", ",1"},
        {"+.5em", 0.5, "em", ""},
        {"2E+2%", 200, "%", ""},
        {"1e", 1, "e", ""},  // an exponent needs digits
        {"1.5.5", 1.5, "", ".5"},
        {"7-2", 7, "", "-2"},
        {"nan", std::nullopt, "", "nan"},
        {"inf", std::nullopt, "", "inf"},
        {"-infinity", std::nullopt, "", "-infinity"},
        {"1e999", std::nullopt, "", "1e999"},
        {"0x10", 0, "x", "10"},
        {".", std::nullopt, "", "."},
        {"-", std::nullopt, "", "-"},
        {"", std::nullopt, "", ""},
    };
    for (const auto& [text, value, unit, rest] : readings) {
        std::string_view left = text;
        // `takeQuantity` moves the start of the view past what it has read; where it finds no
        // number, the view must stay as it was.
        const auto quantity = takeQuantity(left);
        EXPECT_EQ(quantity ? std::optional(quantity->value) : std::nullopt, value) << text;
        EXPECT_EQ(quantity ? quantity->unit : "", unit) << text;
        EXPECT_EQ(left, rest) << text;
    }
}

}  // namespace
}  // namespace pelloran
