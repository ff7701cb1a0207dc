#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "scene/script.h"
#include "stage/clip.h"

namespace pelloran {

class Scene;

/// Gives a behaviour, such as a prop or a puzzle, to every clip whose path ends in a name.
///
/// A behaviour has `attach(Scene&, Clip&) const`, and outlives the clips that it is attached to.
/// If views are listed, the clip answers touches only there. Elsewhere it is a display twin: it
/// gets the behaviour's `attachTwin`, if it has one, and otherwise nothing. A behaviour whose
/// tables name parts of the drawing tells them by `uses() const`.
class Binding {
public:
    template <class Behaviour>
    Binding(std::string name, Behaviour behaviour, std::vector<std::string> views = {})
        : name_(std::move(name)), views_(std::move(views)) {
        auto kept = std::make_shared<const Behaviour>(std::move(behaviour));
        if constexpr (requires { kept->uses(); }) uses_ = [kept] { return kept->uses(); };
        attach_ = [kept = std::move(kept)](Scene& scene, Clip& clip, bool live) {
            if (live) return kept->attach(scene, clip);
            if constexpr (requires { kept->attachTwin(scene, clip); })
                kept->attachTwin(scene, clip);
        };
    }

    /// The names that a clip's path must end in.
    const std::string& name() const { return name_; }
    /// Where it answers touches; empty for everywhere.
    const std::vector<std::string>& views() const { return views_; }
    /// The names that the behaviour's tables use, below the clip that it is attached to.
    Names uses() const { return uses_ ? uses_() : Names{}; }

    void offer(Scene& scene, Clip& clip, std::string_view view) const {
        if (!clip.pathEndsWith(name_)) return;
        attach_(scene, clip, views_.empty() || std::ranges::count(views_, view) != 0);
    }

private:
    std::string name_;
    std::vector<std::string> views_;
    std::function<void(Scene&, Clip&, bool live)> attach_;
    std::function<Names()> uses_;
};

using Bindings = std::vector<Binding>;

/// The lists, one after the other.
inline Bindings joined(std::initializer_list<Bindings> lists) {
    Bindings all;
    for (const Bindings& list : lists) all.insert(all.end(), list.begin(), list.end());
    return all;
}

}  // namespace pelloran
