/*
 * Slides an item's close-up panel in and out, one panel at a time. `open_` points at the table
 * entry of the open panel and is null otherwise, so `table_` must not change once built. A press
 * on an icon reaches open through Scene::select; the panel's close button or dismiss leads to
 * close, which ends with the entry's own actions and, if the item is spent, its release.
 */
#include "scene/close_ups.h"

#include <algorithm>

#include "scene/scene.h"
#include "shell/mainclass.h"
#include "stage/fault.h"

namespace pelloran {
namespace {

// Takes the first matching layer; layers without a clip are passed over.
Clip& closeButtonOf(const Clip& panel) {
    for (const Clip::Layer& layer : panel.layers()) {
        if (layer.clip && layer.clip->name().starts_with("close")) return *layer.clip;
    }
    throw Fault(panel.symbol().origin + ": " + panel.path() + " has no close button");
}

}  // namespace

// The action runs on closing with the panel as `self`: a prop left on frame 3 puts the icon on
// frame 3.
CloseUp stepwise(int item, std::string panel, const std::string& prop, Condition spent) {
    const Action follow{
        [=](Scene& scene, Clip& self) { scene.strip().icon(item).show(self[prop].frame()); },
        {{Name::Kind::control, prop}}};
    return {
        .item = item, .panel = std::move(panel), .spent = std::move(spent), .onClose = {follow}};
}

// Runs while the Scene is still being constructed. Its clip is already set, but members declared
// after its close-ups are not, so nothing here may rely on them.
CloseUps::CloseUps(Scene& scene, CloseUpStyle style, std::vector<CloseUp> table)
    : scene_(scene), style_(std::move(style)), table_(std::move(table)) {
    for (const CloseUp& closeUp : table_) {
        Clip& panel = scene_.clip()[closeUp.panel];
        panel.setVisible(false);
        panel.setPosition(style_.hidden);
    }
}

bool CloseUps::open(int item) {
    const auto closeUp = std::ranges::find(table_, item, &CloseUp::item);
    if (open_ || closeUp == table_.end() || !closeUp->offered.holds(scene_)) return false;
    // Must precede cover, which reads the item from `open_`.
    open_ = &*closeUp;
    cover(true);

    Clip& panel = scene_.clip()[open_->panel];
    panel.setVisible(true);
    if (style_.entersFrom) panel.setPosition(*style_.entersFrom);
    panel.tween({.position = open_->position.value_or(style_.shown)}, style_.slide);

    Clip& button = closeButtonOf(panel);
    // Armed anew at each opening, since the touch that closes the panel disarms it.
    button.on(style_.closesOn, [this, &button] {
        button.disarm();  // a second touch must not close a panel that is opened later
        if (style_.closeDelay == Duration::zero()) return close();
        scene_.clip().after(style_.closeDelay, [this] { close(); });
    });
    perform(open_->onOpen, scene_, panel);
    return true;
}

std::vector<Prospect> CloseUps::prospects() const {
    std::vector<Prospect> all;
    for (const CloseUp& closeUp : table_) {
        // Applies the same conditions as open, so a panel is foreseen only if a touch could open
        // it now.
        if (open_ || !scene_.strip().holds(closeUp.item) || !closeUp.offered.holds(scene_))
            continue;
        const Clip& icon = scene_.strip().icon(closeUp.item);
        if (!icon.shown()) continue;
        const Clip& panel = scene_.clip()[closeUp.panel];
        all.push_back({&panel, panel.frame(),
                       panel.posed({.position = closeUp.position.value_or(style_.shown)}),
                       icon.boundsOnStage().centre(),
                       panel.posed({.position = style_.entersFrom.value_or(panel.position())})});
    }
    return all;
}

void CloseUps::dismiss(int item) {
    if (openItem() != item) return;
    // Otherwise a touch while the panel slides away would call close with nothing open.
    closeButtonOf(scene_.clip()[open_->panel]).disarm();
    close();
}

void CloseUps::close() {
    cover(false);
    // Cleared only after cover has used it, and before the actions below, which therefore find no
    // panel open.
    const CloseUp& closeUp = *std::exchange(open_, nullptr);
    Clip& panel = scene_.clip()[closeUp.panel];
    panel.tween({.position = style_.hidden}, style_.slide, [&panel] { panel.setVisible(false); });

    scene_.panelClosed();
    perform(closeUp.onClose, scene_, panel);
    // Follows onClose so that flags set there count in choosing the frame.
    if (const auto frame = frameFor(closeUp.icon, scene_))
        scene_.strip().icon(closeUp.item).show(*frame);
    if (closeUp.spent.holds(scene_)) scene_.release(closeUp.item);
}

void CloseUps::cover(bool covered) {
    scene_.shell().ophide().setVisible(covered);
    scene_.clip()[style_.blocker].setVisible(covered);
    scene_.strip().setLifted(open_->item, covered);
}

}  // namespace pelloran
