// The words in which a level's tables are written: conditions on the scene, and actions on it.

#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "stage/clip.h"

namespace pelloran {

class Scene;

/// Each level declares its flags as `enum class Flag : FlagId`. They start clear.
using FlagId = std::uint8_t;

template <class T>
concept FlagEnum = std::is_enum_v<T> && std::same_as<std::underlying_type_t<T>, FlagId>;

/// A flag of whichever level, for the tables that levels share.
struct AnyFlag {
    template <FlagEnum Flag>
    AnyFlag(Flag flag) : id(static_cast<FlagId>(flag)) {}

    FlagId id;
};

/// A name of the drawing that a step, a condition or a table uses, so that a level can be checked
/// against its drawing without being played.
struct Name {
    enum class Kind {
        clip,     ///< a path below `self` or, failing that, below the scene
        control,  ///< a path below `self` only; empty for `self` itself
        target,   ///< a control on which items are used
        view,
        item,  ///< an item, by its number, whose icon the strip shows
    };

    Kind kind;
    std::string name;
    /// Where it stands in its table, as "frame 2"; empty where the table has one place only.
    std::string where{};
};
using Names = std::vector<Name>;

/// The first names, then the second.
Names joined(Names first, const Names& second);

/// A question about the scene. A flag is the condition that it is set; an empty one always holds.
class Condition {
public:
    Condition() = default;
    explicit Condition(std::function<bool(const Scene&)> test, Names names = {})
        : test_(std::move(test)), names_(std::move(names)) {}
    template <FlagEnum Flag>
    Condition(Flag flag) : Condition(isSet(static_cast<FlagId>(flag))) {}
    Condition(AnyFlag flag) : Condition(isSet(flag.id)) {}

    bool holds(const Scene& scene) const { return !test_ || test_(scene); }
    /// Those that it asks about.
    const Names& names() const { return names_; }

private:
    static Condition isSet(FlagId flag);

    std::function<bool(const Scene&)> test_;
    Names names_;
};

template <class T>
concept Conditional = FlagEnum<T> || std::same_as<T, Condition>;

template <Conditional A, Conditional B>
Condition operator&&(A a, B b) {
    const Condition first(std::move(a));
    const Condition second(std::move(b));
    return Condition(
        [first, second](const Scene& scene) { return first.holds(scene) && second.holds(scene); },
        joined(first.names(), second.names()));
}

template <Conditional A>
Condition operator!(A a) {
    const Condition& negated = Condition(a);
    return Condition([negated](const Scene& scene) { return !negated.holds(scene); },
                     negated.names());
}

template <Conditional A, Conditional B>
Condition operator||(A a, B b) {
    return !(!a && !b);
}

Condition never();
/// The item has been picked up, whether or not it is still in the strip.
Condition taken(int item);
Condition iconShows(int item, int frame);
Condition inView(const std::string& label);

/// A clip's frame for as long as a condition holds. In a list, the last that holds wins.
struct FrameRule {
    Condition when;
    int frame;
};
std::optional<int> frameFor(const std::vector<FrameRule>& rules, const Scene& scene);

/// A step. `self` is the clip whose table holds it: the prop, the puzzle, the use target that was
/// pressed, or else the scene. A path names a clip below `self` or, failing that, below the scene.
class Action {
public:
    using Step = std::function<void(Scene& scene, Clip& self)>;

    /// A step that names nothing of the drawing.
    template <class F>
    requires(!std::same_as<std::remove_cvref_t<F>, Action> &&
             std::invocable<const F&, Scene&, Clip&>) Action(F step)
        : step_(std::move(step)) {}
    Action(Step step, Names names) : step_(std::move(step)), names_(std::move(names)) {}

    void operator()(Scene& scene, Clip& self) const { step_(scene, self); }
    /// Those that it uses, its inner steps' among them.
    const Names& names() const { return names_; }

private:
    Step step_;
    Names names_;
};
using Actions = std::vector<Action>;

/// The names that the actions use, each placed at `where`.
Names namesOf(const Actions& actions, const std::string& where = {});
Names namesOf(const Condition& condition, const std::string& where = {});
Names namesOf(const std::vector<FrameRule>& rules, const std::string& where = {});

void perform(const Actions& actions, Scene& scene, Clip& self);

Action setFlag(FlagId flag);
template <FlagEnum Flag>
Action set(Flag flag) {
    return setFlag(static_cast<FlagId>(flag));
}

Action when(const Condition& condition, const Actions& actions);
/// Dropped if `self` leaves the display first.
Action after(Duration delay, const Actions& actions);

/// Sends `self` to a frame.
Action show(int frame);
Action showNext();
Action show(const std::string& path, int frame);
/// Leaves the clip as it is if no rule holds.
Action show(const std::string& path, const std::vector<FrameRule>& rules);
Action hide(const std::string& path);
Action unhide(const std::string& path);
Action goTo(const std::string& view);

/// Takes the item out of the strip, if it is there.
Action release(int item);
Action showIcon(int item, int frame);
Action hideIcon(int item);
Action unhideIcon(int item);

/// Raise and lower `stop_mc`, which swallows every touch on the scene.
Action block();
Action unblock();

/// Records a symbol of the order clue, and shows its rank on `self`'s `numc` if it has one.
Action reveal(int symbol);
/// Shows the symbols found so far, in their order, on `self`'s clips `stem`1, `stem`2, ...
Action showFoundOrder(const std::string& stem);

/// Scores and saves the level, and shows the level-complete screen after the delay.
Action complete(Duration delay = 2s);

}  // namespace pelloran
