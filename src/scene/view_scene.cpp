/*
 * Leads the player through a level's views by a table of labels, parents and hotspots. A press on
 * a hotspot or on the back button calls goTo(). The leaveViewFor() and enterView() overrides then
 * fit the back button and the hotspots to the view concerned, and prospects() reads the same table
 * to tell which views may come next.
 */
#include "scene/view_scene.h"

#include <algorithm>

#include "shell/mainclass.h"
#include "stage/names.h"

namespace pelloran {

std::vector<Route> zoomarr(std::string_view stem, const std::vector<std::string>& views) {
    std::vector<Route> routes;
    for (const std::string& view : views) {
        // The size before the push gives the number, so the first view belongs to `stem`1.
        routes.push_back({numbered(stem, static_cast<int>(routes.size()) + 1), view});
    }
    return routes;
}

SceneStyle ViewScene::style() {
    const Glow glowVarh{.blur = 7, .strength = 7, .quality = 7};
    return {
        .strip = {.clip = "inventory",
                  .iconStem = "obj",
                  .iconGlow = glowVarh,
                  .slotGlow = glowVarh},
        .closeUps = {.blocker = "panel_stop", .shown = {540, 322}, .hidden = {-1037, 322}},
        .pickUpStem = "object",
        .clockDelay = 100ms,
    };
}

SceneStyle ViewScene::sweepingStyle() {
    SceneStyle sweeping = style();
    sweeping.closeUps.entersFrom = Point{1903.15, 329.45};
    sweeping.clockDelay = 0ms;
    return sweeping;
}

SceneStyle ViewScene::risingStyle() {
    SceneStyle rising = style();
    rising.closeUps.shown = {593.8, 324.85};
    rising.closeUps.hidden = {633, 1265};
    return rising;
}

ViewScene::ViewScene(Clip& clip, Mainclass& shell, Content content, std::vector<View> views,
                     const std::string& backButton)
    : Scene(clip, shell, std::move(content)), views_(std::move(views)), back_(clip[backButton]) {
    // The parent is looked up at the press, so this one handler serves every view.
    back_.on(Event::press, [this] { goTo(viewAt(view()).parent); });
    offerBack(false);
}

void ViewScene::offerBack(bool offered) {
    // An offer alone is not enough: in a view that leads nowhere back the button stays hidden.
    back_.setVisible(offered && leadsBack(view()));
}

void ViewScene::leaveViewFor(std::string_view next) {
    back_.setVisible(leadsBack(next));
}

void ViewScene::enterView() {
    const View entered = viewAt(view());
    for (const Route& route : entered.routes) {
        Clip& hotspot = clip()[route.hotspot];
        hotspot.setVisible(!route.closed.holds(*this));
        hotspot.on(Event::press, [this, to = route.view] { goTo(to); });
    }
    // Comes after the hotspots are set up, so an action here can still hide or show one, while a
    // flag set here does not change the `closed` tests made above.
    perform(entered.onEnter, *this, clip());
}

std::vector<Prospect> ViewScene::prospects() const {
    std::vector<Prospect> all = Scene::prospects();
    // With a panel open, only what the base class reports counts.
    if (closeUps().openItem()) return all;
    const auto lead = [&](const Clip& control, const std::string& view) {
        const auto frame = clip().symbol().frameOf(view);
        if (control.shown() && control.armed() && frame)
            all.push_back({&clip(), *frame, clip().transform(), control.boundsOnStage().centre()});
    };
    const View shown = viewAt(view());
    for (const Route& route : shown.routes) lead(clip()[route.hotspot], route.view);
    lead(back_, shown.parent);
    // A view whose back button leads here is reached from here, if not by a hotspot then by a prop.
    for (const View& next : views_) {
        const auto frame = clip().symbol().frameOf(next.label);
        // No control is known for these, so the last field stays empty. A view that also has a
        // live hotspot here is listed twice, once with that hotspot's centre.
        if (next.parent == view() && frame)
            all.push_back({&clip(), *frame, clip().transform(), {}});
    }
    return all;
}

View ViewScene::viewAt(std::string_view label) const {
    const auto listed = std::ranges::find(views_, label, &View::label);
    // An unlisted label gets the defaults of View: parent "bg1", no routes and no actions.
    return listed == views_.end() ? View{std::string(label)} : *listed;
}

bool ViewScene::leadsBack(std::string_view label) const {
    // The first label is tested by itself because the default parent would otherwise make "bg1"
    // lead back to itself.
    return label != clip().symbol().labels.front() && !viewAt(label).parent.empty();
}

Action hideBack() {
    // The cast throws std::bad_cast if the scene is not a ViewScene, so a table of another kind of
    // scene cannot use this action.
    return [](Scene& scene, Clip&) { dynamic_cast<ViewScene&>(scene).offerBack(false); };
}

Action unhideBack() {
    return [](Scene& scene, Clip&) { dynamic_cast<ViewScene&>(scene).offerBack(true); };
}

Action uncoverOptions() {
    return [](Scene& scene, Clip&) { scene.shell().ophide().setVisible(false); };
}

Action revealIn(const std::string& view, int symbol) {
    return {[=](Scene& scene, Clip& self) {
                const bool found = std::ranges::count(scene.clue().pusharr(), symbol) != 0;
                // For a symbol already found, reveal() adds nothing to the clue and only shows the
                // rank, so a twin in another view may run it too. Before that, a twin outside
                // `view` just hides its number.
                if (found || scene.view() == view) return reveal(symbol)(scene, self);
                self["numc"].setVisible(false);
            },
            {{Name::Kind::view, view}, {Name::Kind::control, "numc"}}};
}

}  // namespace pelloran
