/*
 * Joins copies of a text; zero or negative times give an empty string.
 */
#pragma once

#include <string>

namespace pelloran {

inline std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int count = 0; count < times; ++count) all += text;
    return all;
}

}  // namespace pelloran
