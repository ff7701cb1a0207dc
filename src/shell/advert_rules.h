#pragma once

#include "device/adverts.h"
#include "device/settings.h"

namespace pelloran {

/// When adverts are asked for. One that is not ready is only loaded, for a later occasion.
class AdvertRules {
public:
    AdvertRules(Adverts& adverts, Settings::AdvertUnits units);

    /// For a solved mini-puzzle, and for the options panel.
    void interAdFun() { showOrLoad(Adverts::Kind::interstitial, units_.interstitial); }
    /// For an arrival at the level-complete screen; every other one counts, from the first on.
    void videoAdFun();

private:
    void showOrLoad(Adverts::Kind kind, const std::string& unit);

    Adverts& adverts_;
    Settings::AdvertUnits units_;
    int videoCnt_ = 1;
};

}  // namespace pelloran
