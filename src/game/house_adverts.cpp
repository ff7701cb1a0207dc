/*
 * Adverts are clips added to one layer; a full-screen one is ready once stage time reaches the
 * moment its load set.
 */
#include "game/house_adverts.h"

#include "stage/stage.h"

namespace pelloran {

void HouseAdverts::showBanner(const std::string& unit) {
    if (!unit.empty()) layer_.add(drawing_.symbol("banner"), "banner");
}

bool HouseAdverts::isReady(Kind kind) const {
    const auto loading = readyAt_.find(kind);
    return loading != readyAt_.end() && loading->second <= layer_.stage().now();
}

void HouseAdverts::show(Kind kind) {
    // Uses up the load: not ready again until another.
    readyAt_.erase(kind);
    const std::string name = kind == Kind::video ? "video" : "interstitial";
    Clip& card = layer_.add(drawing_.symbol(name), name);
    card.on(Event::click, [&card] { card.remove(); });
    if (kind == Kind::video) card.play(1, card.frameCount());
}

void HouseAdverts::load(Kind kind, const std::string& unit) {
    // A repeated load keeps the first time, since emplace leaves an existing entry alone.
    if (loadingTime_ && !unit.empty()) readyAt_.emplace(kind, layer_.stage().now() + *loadingTime_);
}

}  // namespace pelloran
