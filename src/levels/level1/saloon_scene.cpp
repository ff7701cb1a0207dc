#include "levels/level1/saloon_scene.h"

#include <cmath>

#include "levels/level1/level1.h"

namespace pelloran::level1 {
namespace {

/// Left on the items that were selected before.
constexpr Glow glowvar{.colour = 0xFFFFCC, .blur = 2, .strength = 2, .quality = 2};

/// Only shown: the level's recorded score comes from the shell's clock.
long pageScore(int seconds) {
    return seconds == 0 ? 0 : std::lround(500.0 / seconds) * 1000;
}

}  // namespace

SceneStyle SaloonScene::style() {
    SceneStyle style = ViewScene::style();
    style.closeUps.blocker = "panel_mc";
    style.closeUps.slide = {};
    style.closeUps.closesOn = Event::press;
    style.clockDelay = {};
    return style;
}

SaloonScene::SaloonScene(Clip& clip, Mainclass& shell, Content content, std::vector<View> views)
    : ViewScene(clip, shell, std::move(content), std::move(views), "back_btn"),
      controls_(*this),
      bonus_(*this, style().strip.iconGlow) {}

void SaloonScene::select(int item) {
    ViewScene::select(item);
    if (item != dummyObjMc_) dimLastTapped();
    dummyObjMc_ = item;
}

/// Every glow goes, but the selection stays.
void SaloonScene::panelClosed() {
    strip().mark(0);
    for (const int item : strip().items()) strip().icon(item).setGlow(std::nullopt);
}

void SaloonScene::dimLastTapped() {
    if (dummyObjMc_) strip().icon(dummyObjMc_).setGlow(glowvar);
}

void SaloonScene::enterView() {
    ViewScene::enterView();
    const bool main = view() == "pg1" || view() == "pg2";
    controls_.offer(main);
    if (main) return enterMainView();
    if (view() == "endpage") return enterScorePage();
    if (view() == "end_page") controls_.putAway();
}

void SaloonScene::enterMainView() {
    dropSelection();
    dimLastTapped();
    bonus_.bonushit();
}

void SaloonScene::enterScorePage() {
    controls_.putAway();
    offerStrip(false);
    clip()["score_txt"].setText(std::to_string(pageScore(controls_.timeCount())));
    clip()["skip_btn"].on(Event::press, [this] { submitfun(); });
}

/// The score page is not play: the main game's items wait out of reach until the bonus stage.
void SaloonScene::offerStrip(bool offered) {
    for (const char* name : {"inventory", "prev_inv", "next_inv"}) clip()[name].setVisible(offered);
}

/// Starts the bonus stage, or goes back to it.
void SaloonScene::submitfun() {
    controls_.reset();
    offerStrip(true);
    if (!Condition(bonusvar).holds(*this)) {
        forgetProgress();
        set(static_cast<FlagId>(bonusvar));
        bonus_.start();
    }
    goTo("pg1");
}

}  // namespace pelloran::level1
