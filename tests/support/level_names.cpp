#include "support/level_names.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "scene/camera_scene.h"
#include "scene/view_scene.h"
#include "stage/names.h"
#include "support/drawn_clips.h"

namespace pelloran {
namespace {

std::string quoted(const std::string& name) {
    return "`" + name + "`";
}

/// The drawing of a scene, and what its tables say of it.
class Names {
public:
    explicit Names(const Scene& scene)
        : scene_(scene),
          symbol_(scene.clip().symbol()),
          clips_(drawnClips(symbol_)),
          views_(dynamic_cast<const ViewScene*>(&scene)),
          rooms_(dynamic_cast<const CameraScene*>(&scene)) {}

    std::vector<std::string> undrawn() {
        for (const Binding& binding : content().bindings) checkBinding(binding);
        if (views_) {
            for (const View& view : views_->views()) checkView(view);
        }
        if (rooms_) {
            for (const Room& room : rooms_->rooms()) checkRoom(room);
        }
        // Their contents are among the bindings, and their panels among the close-ups.
        for (const ShakenContainer& container : content().shaken) {
            const std::string& view = container.shake.onceAfter;
            if (!view.empty() && !frameOf(view))
                fault("the shake of item ", std::to_string(container.item), " waits for view ",
                      view, ", which the drawing lacks");
        }
        for (const int item : items()) {
            const std::string icon =
                content().style.strip.clip + "." + numbered(content().style.strip.iconStem, item);
            if (!anyAt(icon)) fault("item ", std::to_string(item), " has no icon ", quoted(icon));
        }
        return std::move(faults_);
    }

    std::vector<std::string> unbound(const std::vector<std::string>& workedByScene) {
        std::vector<bool> reached(clips_.size());
        // By path, the views where each stands.
        std::map<std::string, std::vector<std::string>> found;
        for (std::size_t at = 0; at < clips_.size(); ++at) {
            const DrawnClip& clip = clips_[at];
            const auto parent = static_cast<std::size_t>(clip.parent);
            reached[at] = (clip.parent >= 0 && reached[parent]) || reachedItself(clip) ||
                          std::ranges::count(workedByScene, clip.path()) != 0;
            if (reached[at] || !(clip.symbol->frameCount > 1 || isObject(clip.name()))) continue;
            std::vector<std::string>& views = found[clip.path()];
            for (std::string& label : labelsOn(symbol_, *clip.top)) {
                if (std::ranges::count(views, label) == 0) views.push_back(std::move(label));
            }
        }
        for (const auto& [path, views] : found) {
            std::string where;
            for (const std::string& view : views) {
                where += where.empty() ? " in views " : " ";
                where += view;
            }
            if (isObject(path)) {
                fault("pick-up object ", quoted(path), where, " is bound by nothing");
            } else {
                fault("clip ", quoted(path), where, " has frames of its own, and nothing binds it");
            }
        }
        return std::move(faults_);
    }

private:
    const Content& content() const { return scene_.content(); }

    template <class... Parts>
    void fault(const Parts&... parts) {
        std::string text;
        ((text += parts), ...);
        faults_.push_back(std::move(text));
    }

    std::optional<int> frameOf(const std::string& view) const { return symbol_.frameOf(view); }

    bool any(const std::function<bool(const DrawnClip&)>& test, std::optional<int> frame) const {
        return std::ranges::any_of(clips_, [&](const DrawnClip& clip) {
            return test(clip) && (!frame || clip.top->isOn(*frame));
        });
    }
    bool anyAt(const std::string& path, std::optional<int> frame = {}) const {
        return any([&](const DrawnClip& clip) { return clip.isAt(path); }, frame);
    }

    void checkBinding(const Binding& binding) {
        const auto named = [&](const DrawnClip& clip) { return clip.pathEndsWith(binding.name()); };
        const std::string what = "binding " + quoted(binding.name());
        if (binding.views().empty() && !any(named, {}))
            fault(what, " names no clip of the drawing");
        for (const std::string& view : binding.views()) {
            const auto frame = frameOf(view);
            if (!frame) {
                fault(what, " lists view ", view, ", which the drawing lacks");
            } else if (!any(named, frame)) {
                fault(what, " in view ", view, " names no clip of the drawing");
            }
        }
    }

    /// A hotspot or button that a view or room finds by its path.
    void checkControl(const std::string& what, const std::string& path, const std::string& view) {
        if (!path.empty() && !anyAt(path, frameOf(view)))
            fault(what, " ", quoted(path), " of view ", view, " names no clip there");
    }
    void checkLeads(const std::string& what, const std::string& view) {
        if (!view.empty() && !frameOf(view))
            fault(what, " leads to ", view, ", which the drawing lacks");
    }
    bool checkLabel(const std::string& view) {
        if (frameOf(view)) return true;
        fault("view ", view, " is no frame of the drawing");
        return false;
    }

    void checkView(const View& view) {
        if (!checkLabel(view.label)) return;
        checkLeads("the back button of view " + view.label, view.parent);
        for (const Route& route : view.routes) {
            checkControl("route", route.hotspot, view.label);
            checkLeads("route " + quoted(route.hotspot) + " of view " + view.label, route.view);
        }
    }

    void checkRoom(const Room& room) {
        if (!checkLabel(room.label)) return;
        for (const Zoom& zoom : room.zooms) checkControl("zoom", zoom.hotspot, room.label);
        checkControl("zoom-out button", room.zoomOutButton, room.label);
        checkControl("exit", room.exit.button, room.label);
        checkLeads("the exit of view " + room.label, room.exit.view);
    }

    /// Whether a table names this clip itself.
    bool reachedItself(const DrawnClip& clip) const {
        const Content& tables = content();
        const auto at = [&](const std::string& path) { return !path.empty() && clip.isAt(path); };
        if (std::ranges::any_of(tables.bindings,
                                [&](const Binding& b) { return clip.pathEndsWith(b.name()); }))
            return true;
        if (at(tables.style.strip.clip)) return true;
        if (views_) {
            for (const View& view : views_->views()) {
                if (std::ranges::any_of(view.routes, at, &Route::hotspot)) return true;
            }
        }
        if (rooms_) {
            for (const Room& room : rooms_->rooms()) {
                if (std::ranges::any_of(room.zooms, at, &Zoom::hotspot) || at(room.zoomOutButton) ||
                    at(room.exit.button))
                    return true;
            }
        }
        return false;
    }

    bool isObject(const std::string& path) const {
        const std::string name = path.substr(path.rfind('.') + 1);
        return numberAfter(content().style.pickUpStem, name).has_value();
    }
    /// Every item that a table names.
    std::set<int> items() const {
        std::set<int> all;
        for (const CloseUp& closeUp : content().closeUps) all.insert(closeUp.item);
        for (const UseRule& rule : content().uses) all.insert(rule.item);
        for (const PickUpRule& rule : content().pickUps) all.insert(rule.item);
        return all;
    }

    const Scene& scene_;
    const Symbol& symbol_;
    std::vector<DrawnClip> clips_;
    const ViewScene* views_;
    const CameraScene* rooms_;
    std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> undrawnNames(const Scene& scene) {
    return Names(scene).undrawn();
}

std::vector<std::string> unboundClips(const Scene& scene,
                                      const std::vector<std::string>& workedByScene) {
    return Names(scene).unbound(workedByScene);
}

}  // namespace pelloran
