#pragma once

#include <string>

namespace pelloran {

/// So many pieces of artwork, each parted from the next by a clip, that each take a painter some
/// 70 ms to measure: a dash for each tenth of two long outlines, within what one piece may paint.
/// A job of its own is far within its bound even on a busy machine, in a sanitized build.
inline std::string slowToMeasure(int pieces) {
    std::string all;
    for (int piece = 0; piece < pieces; ++piece) {
        for (int outline = 0; outline < 2; ++outline)
            all += "<circle r='10000' fill='none' stroke='#000' stroke-dasharray='.1'/>";
        all += "<g data-name='x" + std::to_string(piece) + "'/>";
    }
    return all;
}

/// Text fields t0, t1, ..., and a script that gives each new words every frame.
inline std::pair<std::string, std::string> newWordsEveryFrame(int fields) {
    std::string drawing;
    for (int field = 0; field < fields; ++field) {
        drawing += "<text data-name='t" + std::to_string(field) + "' x='" +
                   std::to_string(20 + field * 90) + "' y='300'>0</text>";
    }
    const std::string script = "local n = 0 level:every(16, function() n = n + 1 for i = 0, " +
                               std::to_string(fields - 1) +
                               " do local t = level:get('t' .. i) t:text(tostring(n)) "
                               "t:overlaps(t) end end)";
    return {script, drawing};
}

}  // namespace pelloran
