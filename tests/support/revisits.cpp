/*
 * Compares how clips were left with how they are found when a view is entered. Each arrival first
 * records the final state of the clips that went off the display, then takes in the new view and
 * checks it against everything recorded so far. Clips are matched by their path below the scene,
 * so a new instance is compared with the old one. Only the children held since the last arrival
 * make that final state readable.
 */
#include "support/revisits.h"

#include <algorithm>
#include <limits>

#include "puzzles/puzzle.h"
#include "stage/names.h"

namespace pelloran {
namespace {

std::vector<std::shared_ptr<Clip>> childrenOf(const Clip& clip) {
    std::vector<std::shared_ptr<Clip>> children;
    for (const Clip::Layer& layer : clip.layers()) {
        if (layer.clip) children.push_back(layer.clip);
    }
    return children;
}

/// The names from below `top` down to the clip.
std::string pathBelow(const Clip& clip, const Clip& top) {
    std::string path = clip.name();
    // Holders without a name are left out: `lid` in an unnamed clip in `box` gives "box.lid".
    for (const Clip* above = clip.parent(); above && above != &top; above = above->parent()) {
        if (!above->name().empty()) path.insert(0, above->name() + ".");
    }
    return path;
}

// A clip counts as shown only if it and every holder below `top` are visible; `top` itself is not
// asked.
bool shownBelow(const Clip& clip, const Clip& top) {
    for (const Clip* at = &clip; at && at != &top; at = at->parent()) {
        if (!at->visible()) return false;
    }
    return true;
}

std::string onFrame(int frame) {
    return "on frame " + std::to_string(frame);
}

}  // namespace

// The callback keeps this object's address, so the object must stay in place while the scene's
// clip can call it. The first view is taken in here, as no arrival reports it.
Revisits::Revisits(const Scene& scene, std::vector<Reset> resets)
    : scene_(scene),
      resets_(std::move(resets)),
      children_(childrenOf(scene.clip())),
      view_(scene.view()) {
    scene.clip().onFrame([this] { arrive(); });
}

/// The clips of the view that was left are off the display, but not yet freed.
void Revisits::arrive() {
    std::vector<std::shared_ptr<Clip>> left;
    std::ranges::copy_if(children_, std::back_inserter(left),
                         [](const auto& child) { return !child->onDisplay(); });
    // Runs before view_ changes, so that the clips are recorded under the view they were left in.
    note(left, left_);
    const std::vector<FlagId> before = std::exchange(flags_, flagsSet());
    // A flag that was set and no longer is means that the level started over, so what was left
    // before it no longer binds. On the first arrival `before` is empty and nothing is cleared.
    if (std::ranges::any_of(before, [&](FlagId flag) { return !scene_.isSet(flag); }))
        left_.clear();

    view_ = scene_.view();
    children_ = childrenOf(scene_.clip());
    Clips found;
    note(children_, found);
    compare(found);
}

std::vector<FlagId> Revisits::flagsSet() const {
    std::vector<FlagId> set;
    // Counts in an int, since a FlagId could never pass its own maximum and the loop would not
    // end.
    for (int flag = 0; flag <= std::numeric_limits<FlagId>::max(); ++flag) {
        if (scene_.isSet(static_cast<FlagId>(flag))) set.push_back(static_cast<FlagId>(flag));
    }
    return set;
}

void Revisits::note(const std::vector<std::shared_ptr<Clip>>& roots, Clips& seen) const {
    const Clip& top = scene_.clip();
    const std::string& stem = scene_.content().style.pickUpStem;
    for (const auto& root : roots) {
        root->forEach([&](Clip& clip) {
            const auto item = numberAfter(stem, clip.name());
            if (!item && !isProp(clip)) return;
            // A later visit replaces the earlier record of the same path.
            seen.insert_or_assign(pathBelow(clip, top),
                                  Seen{view_, clip.frame(), shownBelow(clip, top), item});
        });
    }
}

bool Revisits::isProp(const Clip& clip) const {
    if (clip.frameCount() == 1 || clip.symbol().plays) return false;
    for (const Clip* above = clip.parent(); above != &scene_.clip(); above = above->parent()) {
        if (above->attached<Puzzle>()) return false;
    }
    return true;
}

bool Revisits::isReset(const std::string& path, int frame) const {
    return std::ranges::any_of(resets_, [&](const Reset& reset) {
        // A reset of `box` covers the paths "box" and "desk.box", but not "toybox", because of the
        // dot.
        return std::ranges::count(reset.frames, frame) != 0 &&
               (path == reset.prop || path.ends_with("." + reset.prop));
    });
}

/// Whether a prop that holds the clip stands on a frame on which it is put back.
bool Revisits::putBack(const std::string& path, const Clips& found) const {
    // For "desk.box.key" this tries "desk" and then "desk.box", but not the clip itself.
    for (std::size_t dot = path.find('.'); dot != std::string::npos;
         dot = path.find('.', dot + 1)) {
        const std::string holder = path.substr(0, dot);
        const auto now = found.find(holder);
        if (now != found.end() && isReset(holder, now->second.frame)) return true;
    }
    return false;
}

void Revisits::compare(const Clips& found) {
    // Covers every view left so far, not just the last one, as a clip may turn up again in another
    // view.
    for (const auto& [path, then] : left_) {
        const auto now = found.find(path);
        if (then.item) {
            // Elsewhere, it may not be drawn at all.
            const bool hidden = now == found.end() ? then.view == view_ : !now->second.shown;
            if (then.shown && hidden && !scene_.strip().everHeld(*then.item) &&
                !putBack(path, found))
                report(path, then, "shown", "hidden");
        } else if (now != found.end() && now->second.frame < then.frame &&
                   !isReset(path, now->second.frame)) {
            report(path, then, onFrame(then.frame), onFrame(now->second.frame));
        }
    }
}

void Revisits::report(const std::string& path, const Seen& then, const std::string& left,
                      const std::string& now) {
    std::string fault = "view " + view_;
    fault += ": `";
    fault += path;
    fault += "` was left ";
    fault += left;
    if (then.view != view_) {
        fault += " in view ";
        fault += then.view;
    }
    fault += ", and is ";
    fault += now;
    // A play that goes back and forth may find the same again and again.
    if (std::ranges::count(faults_, fault) == 0) faults_.push_back(std::move(fault));
}

}  // namespace pelloran
