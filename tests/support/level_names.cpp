/*
 * Compares the names used in a scene's tables with the clips its drawing can build, in both
 * directions. `undrawn` starts from the tables and reports names that the drawing lacks; `unbound`
 * starts from the drawing and reports clips that look interactive but that no table reaches. Both
 * work on the list from `drawnClips`, gather plain sentences in one fault list and hand that list
 * over at the end, so a checker serves a single question.
 */
#include "support/level_names.h"

#include <algorithm>
#include <cctype>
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

/// A clip's names from the outermost down, as `DrawnClip` has them; the scene's own is empty.
using ClipNames = std::vector<std::string>;

// Appends the parts of a dotted path to a chain: `door` and `lock.key` give door, lock, key. An
// empty path leaves the chain as it is, which makes it the clip itself.
ClipNames below(ClipNames self, const std::string& path) {
    for (std::size_t start = 0; !path.empty() && start <= path.size();) {
        // Without a further dot `find` gives the largest value, cut here to the path's end;
        // `start` then passes the end and the loop stops.
        const std::size_t dot = std::min(path.find('.', start), path.size());
        self.push_back(path.substr(start, dot - start));
        start = dot + 1;
    }
    return self;
}

/// For an entry whose steps have the scene for their `self`.
const std::vector<ClipNames> fromScene{{}};

/// The drawing of a scene, and what its tables say of it.
class NameCheck {
public:
    // Keeps references to the scene and its symbol, so both must outlive the checker. The casts
    // give null for a scene of another kind, and the later checks of views and rooms are skipped
    // by that. `drawn_` holds the same chains as `clips_`, for quick lookup of a full chain.
    explicit NameCheck(const Scene& scene)
        : scene_(scene),
          symbol_(scene.clip().symbol()),
          clips_(drawnClips(symbol_)),
          views_(dynamic_cast<const ViewScene*>(&scene)),
          rooms_(dynamic_cast<const CameraScene*>(&scene)) {
        for (const DrawnClip& clip : clips_) drawn_.insert(clip.names);
    }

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
            // An empty name means that the shake waits for no view.
            const std::string& view = container.shake.onceAfter;
            if (!view.empty() && !frameOf(view))
                fault("the shake of item ", std::to_string(container.item), " waits for view ",
                      view, ", which the drawing lacks");
        }
        for (const int item : items()) {
            if (!anyAt(iconOf(item)))
                fault("item ", std::to_string(item), " has no icon ", quoted(iconOf(item)));
        }
        checkSteps();
        return std::move(faults_);
    }

    // A clip counts as reached when a table names it, when the caller lists its path, or when the
    // clip above it is reached. Parents come before their children in the list, so one pass
    // carries this all the way down: with `drawer` bound, `drawer.knob` is reached too.
    std::vector<std::string> unbound(const std::vector<std::string>& workedByScene) {
        std::vector<bool> reached(clips_.size());
        // By path, the views where each stands.
        std::map<std::string, std::vector<std::string>> found;
        for (std::size_t at = 0; at < clips_.size(); ++at) {
            const DrawnClip& clip = clips_[at];
            // For an outermost clip this turns -1 into a huge index, so it may be used only behind
            // the test of `clip.parent`.
            const auto parent = static_cast<std::size_t>(clip.parent);
            reached[at] = (clip.parent >= 0 && reached[parent]) || reachedItself(clip) ||
                          std::ranges::count(workedByScene, clip.path()) != 0;
            // Of the clips that nothing reaches, only those with several frames or a pick-up
            // object's name are told; the others may well be plain decoration.
            if (reached[at] || !(clip.symbol->frameCount > 1 || isObject(clip.name()))) continue;
            // Clips with the same path share one entry, so a lamp drawn separately in `hall` and
            // `room` gives one fault ending its place with `in views hall room`. The entry is made
            // even when no frame has a label, and the clip is then told without views.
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

    // Each part is appended to a string, so numbers must be turned into text first: a bare `int`
    // would be appended as a single character.
    template <class... Parts>
    void fault(const Parts&... parts) {
        std::string text;
        ((text += parts), ...);
        faults_.push_back(std::move(text));
    }

    std::optional<int> frameOf(const std::string& view) const { return symbol_.frameOf(view); }
    // The icon's path is the strip's clip, a dot and the stem with the item's number: with `strip`
    // and `icon`, item 7 is looked for at `strip.icon7`.
    std::string iconOf(int item) const {
        return content().style.strip.clip + "." + numbered(content().style.strip.iconStem, item);
    }

    // With a frame given, the clip's outermost placement must stand on it. Frames further down are
    // not looked at, so a clip that its parent shows only later still counts. Without a frame the
    // whole drawing is searched.
    bool any(const std::function<bool(const DrawnClip&)>& test, std::optional<int> frame) const {
        return std::ranges::any_of(clips_, [&](const DrawnClip& clip) {
            return test(clip) && (!frame || clip.top->isOn(*frame));
        });
    }
    bool anyAt(const std::string& path, std::optional<int> frame = {}) const {
        return any([&](const DrawnClip& clip) { return clip.isAt(path); }, frame);
    }

    void checkBinding(const Binding& binding) {
        // A binding's name has to fit only the end of a clip's chain, whereas controls are looked
        // up by their full path.
        const auto named = [&](const DrawnClip& clip) { return clip.pathEndsWith(binding.name()); };
        const std::string what = "binding " + quoted(binding.name());
        // A binding without views is looked for on all frames; one with views must find a clip in
        // each of them, and the loop below does that.
        if (binding.views().empty() && !any(named, {}))
            fault(what, " names no clip of the drawing");
        for (const std::string& view : binding.views()) {
            const auto frame = frameOf(view);
            // A view that does not exist is told once, without the further complaint that no clip
            // stands in it.
            if (!frame) {
                fault(what, " lists view ", view, ", which the drawing lacks");
            } else if (!any(named, frame)) {
                fault(what, " in view ", view, " names no clip of the drawing");
            }
        }
    }

    /// A hotspot or button that a view or room finds by its path.
    void checkControl(const std::string& what, const std::string& path, const std::string& view) {
        // An empty path means that there is no such control. For an unknown view `frameOf` has no
        // value and the search would cover every frame, which is why callers check the label
        // first.
        if (!path.empty() && !anyAt(path, frameOf(view)))
            fault(what, " ", quoted(path), " of view ", view, " names no clip there");
    }
    void checkLeads(const std::string& what, const std::string& view) {
        if (!view.empty() && !frameOf(view))
            fault(what, " leads to ", view, ", which the drawing lacks");
    }
    // The answer tells the caller whether to go on, so a wrong label gives one fault and not one
    // more for each of its controls.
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

    /// The names that each entry's steps and conditions use, looked for below the clips that may
    /// be its `self`.
    void checkSteps() {
        // Bindings come first because they yield the targets that the use rules are looked up in.
        const auto targets = checkBindingSteps();
        for (const UseRule& rule : content().uses) {
            const std::string entry = "the use of item " + std::to_string(rule.item) +
                                      " on target " + std::to_string(rule.target);
            // The rule's steps have the target clips for their `self`. With no such clip there is
            // nothing to look below, so the rule is told and its steps are skipped.
            const auto found = targets.find(rule.target);
            if (found == targets.end()) {
                fault(entry, ": no binding arms that target");
                continue;
            }
            checkUses(entry, found->second,
                      joined(namesOf(rule.effect), namesOf(rule.spent, "spent")));
        }
        for (const PickUpRule& rule : content().pickUps)
            checkUses("the pick-up of item " + std::to_string(rule.item), fromScene,
                      namesOf(rule.effect));
        for (const CloseUp& closeUp : content().closeUps) {
            const std::string entry = "the close-up of item " + std::to_string(closeUp.item);
            // The panel's chain is the `self` of all the steps of the close-up. When the panel is
            // not drawn, its steps are still checked, and clips they name can then be found from
            // the scene alone.
            const ClipNames panel = below({}, closeUp.panel);
            if (!drawn_.contains(panel)) fault(entry, ": no panel ", quoted(closeUp.panel));
            Names names =
                joined(namesOf(closeUp.onOpen, "onOpen"), namesOf(closeUp.onClose, "onClose"));
            // The names of all parts are joined into one list first; each keeps its own `where`,
            // so a fault can still say which part it came from.
            names = joined(std::move(names), namesOf(closeUp.icon, "icon"));
            names = joined(std::move(names), namesOf(closeUp.spent, "spent"));
            checkUses(entry, {panel},
                      joined(std::move(names), namesOf(closeUp.offered, "offered")));
        }
        if (views_) checkViewSteps();
        if (rooms_) checkRoomSteps();
    }

    /// Returns, by number, the clips that the bindings arm as use targets.
    std::map<int, std::vector<ClipNames>> checkBindingSteps() {
        std::map<int, std::vector<ClipNames>> targets;
        for (const Binding& binding : content().bindings) {
            // A binding may fit several clips, each of them a possible `self`.
            const std::vector<ClipNames> selves = holdersOf(binding);
            const Names uses = binding.uses();
            checkUses("binding " + quoted(binding.name()), selves, uses);
            for (const Name& name : uses) {
                if (name.kind != Name::Kind::target) continue;
                for (const ClipNames& self : selves) {
                    ClipNames target = below(self, name.name);
                    // The number is taken from the end of the last name: a binding on `door` that
                    // arms `lock3` files door, lock3 under 3, where a use rule for target 3 finds
                    // it. Targets that are not drawn, or whose name does not end in a digit, are
                    // left out.
                    if (drawn_.contains(target) && std::isdigit(target.back().back()))
                        targets[trailingNumber(target.back())].push_back(std::move(target));
                }
            }
        }
        return targets;
    }

    // Steps of views and routes run with the scene for their `self`, so their controls are looked
    // up from the outermost clips.
    void checkViewSteps() {
        for (const View& view : views_->views()) {
            checkUses("view " + view.label, fromScene, namesOf(view.onEnter, "onEnter"));
            for (const Route& route : view.routes) {
                checkUses("route " + quoted(route.hotspot) + " of view " + view.label, fromScene,
                          namesOf(route.closed));
            }
        }
    }

    // Rooms and their zooms have the scene for `self` as well. A zoom's three parts are checked
    // under one entry that names both the zoom and its room.
    void checkRoomSteps() {
        for (const Room& room : rooms_->rooms()) {
            const std::string entry = "view " + room.label;
            checkUses(entry, fromScene, namesOf(room.onEnter, "onEnter"));
            for (const Zoom& zoom : room.zooms) {
                Names names =
                    joined(namesOf(zoom.onPress, "onPress"), namesOf(zoom.onArrival, "onArrival"));
                checkUses("zoom " + quoted(zoom.hotspot) + " of " + entry, fromScene,
                          joined(std::move(names), namesOf(zoom.offered, "offered")));
            }
        }
    }

    /// The clips that a binding may be attached to.
    std::vector<ClipNames> holdersOf(const Binding& binding) const {
        std::vector<ClipNames> holders;
        for (const DrawnClip& clip : clips_) {
            if (clip.pathEndsWith(binding.name())) holders.push_back(clip.names);
        }
        return holders;
    }

    // Each name the drawing lacks gives one fault, built as entry, place and lack: `the close-up
    // of item 4, onOpen: no clip` and so on. The place is left out when it is empty.
    void checkUses(const std::string& entry, const std::vector<ClipNames>& selves,
                   const Names& names) {
        if (selves.empty()) return;  // the entry itself is at fault, and has been told
        for (const Name& name : names) {
            if (const auto lack = lackOf(name, selves))
                fault(entry, name.where.empty() ? "" : ", ", name.where, ": ", *lack);
        }
    }

    /// What the drawing lacks of a name, if anything.
    std::optional<std::string> lackOf(const Name& name,
                                      const std::vector<ClipNames>& selves) const {
        // One fitting `self` is enough: when a binding fits two lamps and just one has a `bulb`,
        // the name passes.
        const auto holds = [&](const ClipNames& self) {
            return drawn_.contains(below(self, name.name));
        };
        switch (name.kind) {
            case Name::Kind::clip:
                // A clip is looked for below each `self` and then from the scene, which the empty
                // chain stands for. Controls and targets get no such second chance and must lie
                // below a `self`.
                if (std::ranges::any_of(selves, holds) || holds({})) return {};
                return "no clip " + quoted(name.name) + " below it or the scene";
            case Name::Kind::control:
            case Name::Kind::target:
                if (std::ranges::any_of(selves, holds)) return {};
                return "no clip " + quoted(name.name) + " below it";
            case Name::Kind::view:
                if (frameOf(name.name)) return {};
                return "view " + name.name + ", which the drawing lacks";
            case Name::Kind::item: {
                // An item's name is its number as text; `stoi` throws on anything that does not
                // start with a number.
                const std::string icon = iconOf(std::stoi(name.name));
                if (anyAt(icon)) return {};
                return "item " + name.name + " has no icon " + quoted(icon);
            }
        }
        return {};
    }

    /// Whether a table names this clip itself.
    bool reachedItself(const DrawnClip& clip) const {
        const Content& tables = content();
        // The test for empty is needed: an empty path splits into one empty name and would fit a
        // nameless outermost clip, which would then pass as named by a table.
        const auto at = [&](const std::string& path) { return !path.empty() && clip.isAt(path); };
        if (std::ranges::any_of(tables.bindings,
                                [&](const Binding& b) { return clip.pathEndsWith(b.name()); }))
            return true;
        // Marking the strip is enough for its icons, since `unbound` passes the mark down to
        // everything below.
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
        // Takes a whole path or a bare name. Without a dot `rfind` gives the largest value, and
        // adding 1 wraps it to 0, so the whole text is used.
        const std::string name = path.substr(path.rfind('.') + 1);
        return numberAfter(content().style.pickUpStem, name).has_value();
    }
    /// Every item that a table names.
    std::set<int> items() const {
        // A set, so an item named by a close-up and several rules is told only once when its icon
        // is not drawn.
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
    std::set<ClipNames> drawn_;
    std::vector<std::string> faults_;
};

}  // namespace

// Each question gets a checker of its own, since answering moves the fault list out of it.
std::vector<std::string> undrawnNames(const Scene& scene) {
    return NameCheck(scene).undrawn();
}

std::vector<std::string> unboundClips(const Scene& scene,
                                      const std::vector<std::string>& workedByScene) {
    return NameCheck(scene).unbound(workedByScene);
}

}  // namespace pelloran
