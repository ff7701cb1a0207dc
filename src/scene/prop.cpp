/*
 * Describes a clip's behaviour as a list of steps, each tied to a frame, and performs those of the
 * frame on which the clip arrives. The chained builder methods only append to `steps_` and
 * `restores_`; a clip is first affected by attach, which chooses the starting frame and hooks
 * arrive to later frame changes. The hook keeps a pointer to the Prop, which must therefore stay
 * in place for as long as the clip can call it.
 */
#include "scene/prop.h"

#include <algorithm>

#include "scene/scene.h"
#include "scene/view_scene.h"
#include "stage/names.h"

namespace pelloran {

Prop& Prop::on(int frame, Actions actions) {
    // One step for each action, so that arrive can stop between two of them.
    for (Action& action : actions) steps_.push_back({frame, false, std::move(action)});
    return *this;
}

// Each delay counts from the arrival on its own frame: run(2, {300ms, 500ms}) shows frame 3 after
// 300 ms and frame 4 another 500 ms later.
Prop& Prop::run(int frame, const std::vector<Duration>& delays) {
    for (const Duration delay : delays) {
        step(frame, delay, frame + 1);
        ++frame;
    }
    return *this;
}

// run(2, 5) makes three delays, for 2 to 3, 3 to 4 and 4 to 5. `last` must not be below `first`,
// because a negative difference would become a huge count.
Prop& Prop::run(int first, int last, Duration delay) {
    return run(first, std::vector(static_cast<std::size_t>(last - first), delay));
}

Prop& Prop::runWithBackHidden(int first, int last) {
    return on(first, {hideBack()}).run(first, last).on(last, {unhideBack()});
}

Prop& Prop::step(int frame, Duration delay, int next) {
    const Action goOn = [=](Scene&, Clip& self) {
        // The timer is not cancelled when the prop moves on, so the frame is checked when it
        // fires.
        if (self.frame() == frame) self.show(next);
    };
    return on(frame, {after(delay, {goOn})});
}

Prop& Prop::press(int frame, const std::string& control, const Actions& actions) {
    return answer(Event::press, frame, control, actions);
}

Prop& Prop::click(int frame, const std::string& control, const Actions& actions) {
    return answer(Event::click, frame, control, actions);
}

Prop& Prop::pickUp(int frame, const std::string& object) {
    return arm(frame, {Name::Kind::control, object},
               [](Scene& scene, Clip&, Clip& control) { scene.armPickUp(control); });
}

Prop& Prop::target(int frame, const std::string& target) {
    return arm(frame, {Name::Kind::target, target},
               [](Scene& scene, Clip&, Clip& control) { scene.armTarget(control); });
}

Prop& Prop::targetOverHotspot(int frame, const std::string& target, std::vector<Lead> leads) {
    Names views;
    for (const Lead& lead : leads) {
        views.push_back({Name::Kind::view, lead.from});
        views.push_back({Name::Kind::view, lead.to});
    }
    // The view names are collected above because `leads` is moved away here. A view that is not
    // listed leads nowhere.
    const Action lead{[leads = std::move(leads)](Scene& scene, Clip&) {
                          const auto from = std::ranges::find(leads, scene.view(), &Lead::from);
                          if (from != leads.end()) scene.goTo(from->to);
                      },
                      std::move(views)};
    return this->target(frame, target).click(frame, target, {lead});
}

Prop& Prop::restore(Condition condition, int frame) {
    restores_.push_back({std::move(condition), frame});
    return *this;
}

// Puts the control's own name ahead of those its actions use, and marks the step as arming, so
// that a twin skips it.
Prop& Prop::arm(int frame, const Name& control,
                const std::function<void(Scene&, Clip&, Clip&)>& how, Names inner) {
    inner.insert(inner.begin(), control);
    const Action::Step armIt = [how, path = control.name](Scene& scene, Clip& self) {
        how(scene, self, path.empty() ? self : self[path]);
    };
    steps_.push_back({frame, true, {armIt, std::move(inner)}});
    return *this;
}

Prop& Prop::answer(Event event, int frame, const std::string& control, const Actions& actions) {
    return arm(
        frame, {Name::Kind::control, control},
        [=](Scene& scene, Clip& self, Clip& armed) {
            // The actions get the prop as `self`, not the touched control, so show(2) in a press
            // changes the prop's frame.
            armed.on(event, [actions, &scene, &self] { perform(actions, scene, self); });
        },
        namesOf(actions));
}

Names Prop::uses() const {
    Names names;
    for (const Step& step : steps_) {
        // Works on copies, so the names stored in the actions keep their own places.
        for (Name name : step.action.names()) {
            name.where = numbered("frame ", step.frame);
            names.push_back(std::move(name));
        }
    }
    return joined(std::move(names), namesOf(restores_, "restore"));
}

// With stem "tap" and 3 taps, frames 1 to 3 answer to tap1, tap2 and tap3, and the object can be
// picked up on frame 4.
Prop tapOpen(std::string_view stem, int taps, const std::string& object) {
    Prop prop;
    for (int frame = 1; frame <= taps; ++frame)
        prop.press(frame, numbered(stem, frame), {showNext()});
    return prop.pickUp(taps + 1, object);
}

void Prop::attach(Scene& scene, Clip& clip, bool live) const {
    // Hooked up before the show below, so that the starting frame gets its steps too. If the clip
    // is already on that frame, arrive is called directly instead.
    clip.onFrame([this, &scene, &clip, live] { arrive(scene, clip, live); });
    const int frame = frameFor(restores_, scene).value_or(clip.frame());
    if (frame == clip.frame()) return arrive(scene, clip, live);
    clip.show(frame);
}

void Prop::arrive(Scene& scene, Clip& clip, bool live) const {
    const int frame = clip.frame();
    for (const Step& step : steps_) {
        // A step may change the frame or take the clip off display; the old frame's remaining
        // steps are then dropped. After show(3) on frame 2, a later block() of frame 2 is not
        // performed.
        if (clip.frame() != frame || !clip.onDisplay()) return;
        if (step.frame == frame && (live || !step.arms)) step.action(scene, clip);
    }
}

}  // namespace pelloran
