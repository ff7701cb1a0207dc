#pragma once

#include <string>
#include <vector>

#include "scene/script.h"

namespace pelloran {

/// The behaviour of a drawn thing whose frames are its states: what it does, and what answers a
/// touch, on arriving on each frame. A control stays armed for as long as it is drawn.
///
///     Prop{}.target(1, "hitobj3").run(2, {300ms, 500ms}).pickUp(4, "object12").restore(use3, 4)
///
/// A display twin shows the same frames and performs the same actions, but arms nothing.
class Prop {
public:
    struct Lead {
        std::string from;
        std::string to;
    };

    /// Performs the actions on every arrival on the frame.
    Prop& on(int frame, Actions actions);
    /// From `frame` on, shows each next frame after the next of the delays.
    Prop& run(int frame, const std::vector<Duration>& delays);
    /// From `first` to `last`, one frame every `delay`.
    Prop& run(int first, int last, Duration delay = 300ms);
    /// The same in a `ViewScene`, with its back button hidden until the last frame.
    Prop& runWithBackHidden(int first, int last);
    /// Goes from one frame to another after a delay, unless it has been sent elsewhere by then.
    Prop& step(int frame, Duration delay, int next);

    /// Arms a child clip; an empty name stands for the prop itself.
    Prop& press(int frame, const std::string& control, const Actions& actions);
    Prop& click(int frame, const std::string& control, const Actions& actions);
    Prop& pickUp(int frame, const std::string& object);
    Prop& target(int frame, const std::string& target);
    /// A use target that lies over a hotspot. A touch that uses nothing on it ends as a click,
    /// which goes where the hotspot would have: from each view listed, to the one beside it.
    Prop& targetOverHotspot(int frame, const std::string& target, std::vector<Lead> leads);

    /// A prop that is built while the condition holds starts on this frame; the last such wins.
    Prop& restore(Condition condition, int frame);

    /// The names that its steps use, each at its frame, and those of its restore rules.
    Names uses() const;

    void attach(Scene& scene, Clip& clip) const { attach(scene, clip, true); }
    void attachTwin(Scene& scene, Clip& clip) const { attach(scene, clip, false); }

private:
    struct Step {
        int frame;
        bool arms;
        Action action;
    };

    /// With the names that the armed control's own actions use.
    Prop& arm(int frame, const Name& control,
              const std::function<void(Scene&, Clip& self, Clip& control)>& how, Names inner = {});
    Prop& answer(Event event, int frame, const std::string& control, const Actions& actions);
    void attach(Scene& scene, Clip& clip, bool live) const;
    void arrive(Scene& scene, Clip& clip, bool live) const;

    std::vector<Step> steps_;
    std::vector<FrameRule> restores_;
};

/// A pick-up object that lies in a view or a room by itself.
inline Prop looseItem() {
    return Prop{}.pickUp(1, "");
}

/// A use target that lies in a view, a room or a panel by itself.
inline Prop looseTarget() {
    return Prop{}.target(1, "");
}

/// Something that one press on its control opens to frame 2, setting a flag.
template <FlagEnum Flag>
Prop flap(const std::string& control, Flag opened) {
    return Prop{}.press(1, control, {set(opened), show(2)});
}

/// Something that a tap on each of `stem`1, `stem`2, ... opens by a frame, its object on the last.
Prop tapOpen(std::string_view stem, int taps, const std::string& object);

/// A panel's content that a click opens to frame 2, and its item's icon with it.
inline Prop detail(const std::string& control, int item) {
    return Prop{}.click(1, control, {show(2)}).on(2, {showIcon(item, 2)});
}

/// Something that a use rule sends to frame 2, from where it runs to its last with the scene
/// blocked.
inline Prop worked(const std::string& target, int lastFrame) {
    return Prop{}.target(1, target).on(2, {block()}).run(2, lastFrame).on(lastFrame, {unblock()});
}

/// Something that stands open on frame 2, with a pick-up object inside, once the condition holds.
inline Prop compartment(const Condition& opened, const std::string& object) {
    return Prop{}.pickUp(2, object).restore(opened, 2);
}

}  // namespace pelloran
