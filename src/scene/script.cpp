/*
 * Supplies the actions and conditions from which a level's tables are put together. Calling one of
 * these functions changes nothing in the scene; it returns an object that captures its arguments
 * by value and is run later by perform, or asked by holds. `self` is the clip for which the action
 * is performed, while `scene` gives access to the flags, strip and views. Names of clips, items
 * and views can travel with an action, and composed actions join those of their parts, so a
 * table's names can be gathered without running it.
 */
#include "scene/script.h"

#include "scene/scene.h"
#include "stage/names.h"

namespace pelloran {
namespace {

// The clip's own descendants come first, so a child of `self` hides a clip of the same path in the
// scene.
Clip& locate(const Scene& scene, const Clip& self, const std::string& path) {
    Clip* own = self.find(path);
    return own ? *own : scene.clip()[path];
}

Name clipAt(const std::string& path) {
    return {Name::Kind::clip, path};
}

Name itemNumbered(int item) {
    return {Name::Kind::item, std::to_string(item)};
}

Names placed(Names names, const std::string& where) {
    // An empty place keeps what the names already carry, so joining nested lists does not erase
    // it.
    if (where.empty()) return names;
    for (Name& name : names) name.where = where;
    return names;
}

Action setVisible(const std::string& path, bool visible) {
    return {[=](Scene& scene, Clip& self) { locate(scene, self, path).setVisible(visible); },
            {clipAt(path)}};
}

}  // namespace

Condition Condition::isSet(FlagId flag) {
    return Condition([flag](const Scene& scene) { return scene.isSet(flag); });
}

// An empty condition holds, so its negation does not.
Condition never() {
    return !Condition{};
}

Condition taken(int item) {
    // Asks the same question that stops Scene::pickUp from taking an item twice.
    return Condition([item](const Scene& scene) { return scene.strip().everHeld(item); },
                     {itemNumbered(item)});
}

Condition iconShows(int item, int frame) {
    return Condition([=](const Scene& scene) { return scene.strip().icon(item).frame() == frame; },
                     {itemNumbered(item)});
}

Condition inView(const std::string& label) {
    return Condition([=](const Scene& scene) { return scene.view() == label; },
                     {{Name::Kind::view, label}});
}

// Goes through all the rules, so the last that holds wins: if rules for frames 2 and 4 both hold,
// the result is 4. General rules therefore belong before special ones. With none holding the
// result is empty, and the callers leave the frame alone.
std::optional<int> frameFor(const std::vector<FrameRule>& rules, const Scene& scene) {
    std::optional<int> frame;
    for (const FrameRule& rule : rules) {
        if (rule.when.holds(scene)) frame = rule.frame;
    }
    return frame;
}

Names joined(Names first, const Names& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Names namesOf(const Actions& actions, const std::string& where) {
    Names names;
    for (const Action& action : actions) names = joined(std::move(names), action.names());
    return placed(std::move(names), where);
}

Names namesOf(const Condition& condition, const std::string& where) {
    return placed(condition.names(), where);
}

Names namesOf(const std::vector<FrameRule>& rules, const std::string& where) {
    Names names;
    for (const FrameRule& rule : rules) names = joined(std::move(names), rule.when.names());
    return placed(std::move(names), where);
}

// Performs the whole list in order, even if an action changes the frame or view on the way. Later
// actions see the effects of earlier ones, so a flag set first already counts in a following
// when().
void perform(const Actions& actions, Scene& scene, Clip& self) {
    for (const Action& action : actions) action(scene, self);
}

Action setFlag(FlagId flag) {
    return [flag](Scene& scene, Clip&) { scene.set(flag); };
}

// The condition is tested when the action is performed, and once for the whole list.
Action when(const Condition& condition, const Actions& actions) {
    return {[=](Scene& scene, Clip& self) {
                if (condition.holds(scene)) perform(actions, scene, self);
            },
            joined(condition.names(), namesOf(actions))};
}

Action after(Duration delay, const Actions& actions) {
    return {[=](Scene& scene, Clip& self) {
                // The timer is set on `self`, and the callback holds its own copy of the actions
                // but only references to the scene and clip, which must both still exist when it
                // fires.
                self.after(delay, [actions, &scene, &self] { perform(actions, scene, self); });
            },
            namesOf(actions)};
}

Action show(int frame) {
    return [frame](Scene&, Clip& self) { self.show(frame); };
}

Action showNext() {
    // The frame is read when the action is performed, so one action serves on every frame; no
    // upper limit is checked here.
    return [](Scene&, Clip& self) { self.show(self.frame() + 1); };
}

Action show(const std::string& path, const std::vector<FrameRule>& rules) {
    return {[=](Scene& scene, Clip& self) {
                // If no rule holds, the clip is not even looked up.
                if (const auto frame = frameFor(rules, scene))
                    locate(scene, self, path).show(*frame);
            },
            joined({clipAt(path)}, namesOf(rules))};
}

Action show(const std::string& path, int frame) {
    return {[=](Scene& scene, Clip& self) { locate(scene, self, path).show(frame); },
            {clipAt(path)}};
}

Action hide(const std::string& path) {
    return setVisible(path, false);
}

Action unhide(const std::string& path) {
    return setVisible(path, true);
}

Action goTo(const std::string& view) {
    return {[=](Scene& scene, Clip&) { scene.goTo(view); }, {{Name::Kind::view, view}}};
}

Action release(int item) {
    return {[item](Scene& scene, Clip&) { scene.release(item); }, {itemNumbered(item)}};
}

Action showIcon(int item, int frame) {
    return {[=](Scene& scene, Clip&) { scene.strip().icon(item).show(frame); },
            {itemNumbered(item)}};
}

Action hideIcon(int item) {
    // This is the same switch that CloseUps::cover uses, so closing the item's panel brings the
    // icon back.
    return {[item](Scene& scene, Clip&) { scene.strip().setLifted(item, true); },
            {itemNumbered(item)}};
}

Action unhideIcon(int item) {
    return {[item](Scene& scene, Clip&) { scene.strip().setLifted(item, false); },
            {itemNumbered(item)}};
}

// The blocker is a plain on/off switch without a count: one unblock() ends it however many times
// block() ran.
Action block() {
    return [](Scene& scene, Clip&) { scene.setBlocked(true); };
}

Action unblock() {
    return [](Scene& scene, Clip&) { scene.setBlocked(false); };
}

// The rank returned by the clue is the frame that the numeral shows. The symbol is recorded even
// if the clip has no child `numc`.
Action reveal(int symbol) {
    return [symbol](Scene& scene, Clip& self) {
        const int rank = scene.clue().record(symbol);
        if (Clip* numeral = self.find("numc")) {
            numeral->show(rank);
            numeral->setVisible(true);  // a numeral may wait hidden until its symbol is found
        }
    };
}

Action showFoundOrder(const std::string& stem) {
    return {[=](Scene& scene, Clip& self) {
                // `rank` goes up before it is used, so numbering starts at 1: for the found
                // symbols 4 and 2, the first clip shows frame 4 and the second frame 2. Only the
                // first clip is listed among the names.
                for (int rank = 0; const int symbol : scene.clue().pusharr())
                    self[numbered(stem, ++rank)].show(symbol);
            },
            {{Name::Kind::control, numbered(stem, 1)}}};
}

Action complete(Duration delay) {
    return [delay](Scene& scene, Clip&) { scene.complete(delay); };
}

}  // namespace pelloran
