/*
 * Puts up the banner when built, then shows or loads other adverts on request.
 */
#include "shell/advert_rules.h"

namespace pelloran {

AdvertRules::AdvertRules(Adverts& adverts, Settings::AdvertUnits units)
    : adverts_(adverts), units_(std::move(units)) {
    adverts_.showBanner(units_.banner);
}

void AdvertRules::videoAdFun() {
    // The count starts at 1: the first call makes it 2 and acts.
    if (++videoCnt_ % 2 == 0) showOrLoad(Adverts::Kind::video, units_.video);
}

void AdvertRules::showOrLoad(Adverts::Kind kind, const std::string& unit) {
    if (adverts_.isReady(kind)) {
        adverts_.show(kind);
    } else {
        adverts_.load(kind, unit);
    }
}

}  // namespace pelloran
