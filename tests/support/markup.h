#pragma once

#include <string>

namespace pelloran {

inline std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int count = 0; count < times; ++count) all += text;
    return all;
}

/// A symbol `c<depth>` of `depth` levels of ten clips each, named n0 to n9.
inline std::string nestedClips(int depth) {
    std::string symbols = "<rect id='c0' width='1' height='1'/>";
    for (int level = 1; level <= depth; ++level) {
        symbols += "<symbol id='c" + std::to_string(level) + "'>";
        for (int clip = 0; clip < 10; ++clip) {
            symbols += "<use data-name='n" + std::to_string(clip) + "' href='#c" +
                       std::to_string(level - 1) + "'/>";
        }
        symbols += "</symbol>";
    }
    return symbols;
}

}  // namespace pelloran
