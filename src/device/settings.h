#pragma once

#include <map>
#include <string>

namespace pelloran {

/// The levels of the game. Those after the built-in ones come as packages.
inline constexpr int builtInLevelCount = 10;
inline constexpr int levelCount = 18;

/// What may differ from one release of the game to another; see settings.example.toml.
struct Settings {
    struct AdvertUnits {
        std::string banner = "pelloran-banner";
        std::string interstitial = "pelloran-interstitial";
        std::string video = "pelloran-video";
    };
    struct Links {
        std::string gamePage;
        std::string makerPage;
        std::string socialPage;
        std::map<int, std::string> walkthroughs;  ///< by level
    };
    struct Packages {
        std::string baseAddress;
        std::string extension = ".zip";
        std::string extraAuthority;
        std::map<int, std::string> digests;  ///< SHA-256 in hexadecimal, by level
    };

    AdvertUnits adverts{};
    Links links{};
    Packages packages{};
};

}  // namespace pelloran
