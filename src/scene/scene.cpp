/*
 * Keeps the state of one play of a level and ties it to the events of the level's clip. Newly
 * built clips pass through bind, which hides what was taken and offers the rest to the bindings;
 * each showing of a view leads to listenAgain and then the subclass's enterView. An icon pressed
 * in the strip goes to select, which opens its panel or keeps the item selected until useOn spends
 * the selection on a target. Tilts go to shake, which works on the container in the open panel.
 */
#include "scene/scene.h"

#include <cmath>

#include "shell/mainclass.h"
#include "stage/names.h"
#include "stage/stage.h"

namespace pelloran {
namespace {

/// The panels and props of the shaken containers join the others.
Content unpacked(Content content) {
    for (const ShakenContainer& container : content.shaken) {
        content.closeUps.push_back(container.closeUp());
        content.bindings.push_back(container.binding());
    }
    return content;
}

}  // namespace

// `content_` is declared ahead of `strip_` and `closeUps_`, which read it while being built. That
// order must stay, or they would miss the shaken containers' panels.
Scene::Scene(Clip& clip, Mainclass& shell, Content content)
    : clip_(clip),
      shell_(shell),
      content_(unpacked(std::move(content))),
      strip_(clip, content_.style.strip, [this](int item) { select(item); }),
      closeUps_(*this, content_.style.closeUps, content_.closeUps) {
    clip_.onBuilt([this](Clip& built) { bind(built); });
    clip_.foresee([this] { return prospects(); });
    // A container that names no view hears from the start; the others wait for listenAgain.
    for (const ShakenContainer& container : content_.shaken)
        hearing_.push_back(container.shake.onceAfter.empty());
    clip_.onFrame([this] {
        listenAgain();
        enterView();
    });
    clip_.listen(Signal::tilt, [this] { shake(clip_.stage().lastTilt()); });
    clip_.after(content_.style.clockDelay, [this] { shell_.startClock(); });
}

std::vector<Prospect> Scene::prospects() const {
    return closeUps_.prospects();
}

void Scene::goTo(std::string_view view) {
    // Asking for the view already shown does nothing, so neither leaveViewFor nor the view's entry
    // runs again.
    if (view == this->view()) return;
    leaveViewFor(view);
    clip_.show(view);
}

void Scene::armPickUp(Clip& object) {
    object.on(Event::press, [this, item = trailingNumber(object.name())] { pickUp(item); });
}

void Scene::armTarget(Clip& target) {
    target.on(Event::press, [this, &target] { useOn(target); });
}

void Scene::pickUp(int item) {
    if (strip_.everHeld(item)) return;
    // Must come before the sweep below, as hideIfTaken asks the strip whether the item was ever
    // held.
    strip_.add(item);
    clip_.forEach([this](Clip& clip) { hideIfTaken(clip); });
    for (const PickUpRule& rule : content_.pickUps) {
        if (rule.item == item) perform(rule.effect, *this, clip_);
    }
}

void Scene::release(int item) {
    if (selected_ == item) deselect();
    strip_.remove(item);
}

void Scene::complete(Duration delay) {
    // exchange marks the level completed and returns the earlier value, so score and count are
    // updated once.
    if (std::exchange(completed_, true)) return;
    shell_.options().setVisible(false);
    shell_.scoreFunc();
    shell_.incFunc();
    clip_.after(delay, [this] { shell_.showEscapePage(); });
}

void Scene::forgetProgress() {
    flags_.reset();
    deselect();
    strip_.clear();
}

void Scene::bind(Clip& built) {
    hideIfTaken(built);
    for (const Binding& binding : content_.bindings) binding.offer(*this, built, view());
}

/// Every copy of a pick-up object, in any view, panel or icon, is gone once its item is taken.
void Scene::hideIfTaken(Clip& clip) const {
    const auto item = numberAfter(content_.style.pickUpStem, clip.name());
    if (item && strip_.everHeld(*item)) clip.setVisible(false);
}

void Scene::select(int item) {
    strip_.mark(item);
    // An item whose panel opens is not left selected, so it cannot be used on a target.
    selected_ = closeUps_.open(item) ? 0 : item;
}

void Scene::deselect() {
    strip_.mark(0);
    selected_ = 0;
}

void Scene::useOn(Clip& target) {
    const int item = selected_;
    if (!item) return;
    // Clears the selection before any rule runs, so a touch on a target that no rule matches also
    // ends it.
    deselect();
    for (const UseRule& rule : content_.uses) {
        if (rule.item != item || rule.target != trailingNumber(target.name())) continue;
        perform(rule.effect, *this, target);
        // A rule that gives no `spent` uses the empty condition, the opposite of never(), so its
        // item is released.
        if (rule.spent.holds(*this)) release(item);
    }
}

void Scene::listenAgain() {
    for (std::size_t index = 0; index < content_.shaken.size(); ++index) {
        const Shake& shake = content_.shaken[index].shake;
        if (shake.onceAfter != view()) continue;
        clip_.after(shake.delay, [this, index] { hearing_[index] = true; });
    }
}

void Scene::shake(double sideways) {
    for (std::size_t index = 0; index < content_.shaken.size(); ++index) {
        const ShakenContainer& container = content_.shaken[index];
        const Shake& shake = container.shake;
        // Without a threshold any tilt counts. With one, the size must exceed it in either
        // direction: at 30, both 30 and -30 are ignored.
        if (!hearing_[index] || (shake.threshold && std::abs(sideways) <= *shake.threshold))
            continue;
        // The one hearing is used up even if the container's panel is not open.
        if (!shake.onceAfter.empty()) hearing_[index] = false;
        if (container.item != closeUps_.openItem()) continue;
        Clip& held = clip_[container.path()];
        // With shakenFrom() 2 and lastFrame 4, three shakes lead from frame 2 to frame 5, and
        // further ones change nothing.
        const int frame = held.frame();
        // Once emptied, a container without a further frame stays where it is.
        if (frame >= container.shakenFrom() && frame <= container.lastFrame) held.show(frame + 1);
    }
}

}  // namespace pelloran
