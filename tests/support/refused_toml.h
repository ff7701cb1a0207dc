#pragma once

#include <string>
#include <vector>

namespace pelloran {

struct RefusedToml {
    const char* reason;
    std::string text;
};

/// Files of valid keys that the parser would crash on or take long over, and why each is refused.
inline std::vector<RefusedToml> refusedToml() {
    std::string header = "[a";
    for (int level = 0; level < 100'000; ++level) header += ".a";
    std::string key;
    for (int level = 0; level < 40; ++level) key += "a.";
    return {
        {"larger than 1 MiB", "a = 1\n" + std::string(1 << 20, '#') + "\nb = 2\n"},
        {"more than 32 deep", header + "]\nlevel1 = 1\n"},
        {"more than 32 deep", key + "a = 1\n"},
    };
}

}  // namespace pelloran
