// A clip's place in the tree, and its timeline.

#include <algorithm>

#include "stage/clip.h"
#include "stage/fault.h"
#include "stage/names.h"
#include "stage/stage.h"

namespace pelloran {

Clip::Clip(Stage& stage, Clip* parent, std::shared_ptr<const Symbol> symbol, std::string name)
    : stage_(stage), parent_(parent), symbol_(std::move(symbol)), name_(std::move(name)) {
    ++stage_.effort_.clipsBuilt;
    if (symbol_->lettering) setText(symbol_->text);
}

// An empty name adds no dot: a clip "b" in "a" under the unnamed root gives "a.b", and an unnamed
// clip in "a" gives plain "a".
std::string Clip::path() const {
    const std::string above = parent_ ? parent_->path() : "";
    return above.empty() || name_.empty() ? above + name_ : above + '.' + name_;
}

bool Clip::pathEndsWith(std::string_view names) const {
    // Without a dot rfind gives npos, and npos + 1 wraps to 0, so the whole string is compared
    // with this clip's name.
    const std::size_t dot = names.rfind('.');
    if (names.substr(dot + 1) != name_) return false;
    return dot == std::string_view::npos ||
           (parent_ && parent_->pathEndsWith(names.substr(0, dot)));
}

Clip& Clip::operator[](std::string_view path) const {
    if (Clip* found = find(path)) return *found;
    const std::string own = this->path();
    throw Fault(symbol_->origin + ": no clip " + own + (own.empty() ? "" : ".") +
                std::string(path) + " on frame " + std::to_string(frame_));
}

Clip* Clip::find(std::string_view path) const {
    const std::size_t dot = path.find('.');
    for (const Layer& layer : layers_) {
        ++stage_.effort_.clipsVisited;
        // The first child of that name settles the search: if the rest of the path is missing
        // below it, a later sibling of the same name is not tried.
        if (!layer.clip || layer.clip->name_ != path.substr(0, dot)) continue;
        return dot == std::string_view::npos ? layer.clip.get()
                                             : layer.clip->find(path.substr(dot + 1));
    }
    return nullptr;
}

std::vector<Clip*> Clip::series(std::string_view stem) const {
    std::vector<Clip*> members;
    // Counting starts at 1 and ends at the first gap, so children hit1, hit2 and hit4 give two
    // members.
    while (Clip* next = find(numbered(stem, static_cast<int>(members.size()) + 1))) {
        members.push_back(next);
    }
    return members;
}

void Clip::forEach(const Visitor& visit) {
    ++stage_.effort_.clipsVisited;
    visit(*this);
    // This walks the live layers, so a visitor must not add or remove children; callers that run
    // foreign code collect the clips first.
    for (const Layer& layer : layers_) {
        if (layer.clip) layer.clip->forEach(visit);
    }
}

Clip& Clip::add(std::shared_ptr<const Symbol> symbol, std::string name, const Visitor& setUp) {
    const auto child = std::make_shared<Clip>(stage_, this, std::move(symbol), std::move(name));
    // The null placement marks a child added by code, which layOut() carries over from frame to
    // frame.
    layers_.push_back({nullptr, child});
    child->layOut();
    // Set-up comes after the children exist but before any first step runs, so those steps already
    // find what it has set.
    if (setUp) setUp(*child);
    child->start();
    return *child;
}

void Clip::remove() {
    if (!onDisplay_) return;
    // leave() hands a shared pointer to the stage first; without it, erasing the layer could
    // destroy this clip in the middle of its own method.
    leave();
    std::erase_if(parent_->layers_,
                  [this](const Layer& layer) { return layer.clip.get() == this; });
}

std::string_view Clip::label() const {
    const auto at = static_cast<std::size_t>(frame_ - 1);
    return at < symbol_->labels.size() ? symbol_->labels[at] : std::string_view{};
}

void Clip::show(int frame) {
    stop();
    arrive(std::clamp(frame, 1, frameCount()));
}

void Clip::show(std::string_view label) {
    const auto frame = symbol_->frameOf(label);
    if (!frame)
        throw Fault(symbol_->origin + ": " + path() + " has no frame " + std::string(label));
    show(*frame);
}

void Clip::playFrom(int frame) {
    play(frame, 0);
}

void Clip::play(int first, int last) {
    stop();
    playing_ = eachFrame([this, last] {
        // Frames count from 1 and wrap: on frame 3 of 3, 3 % 3 + 1 gives 1. A `last` of 0 is never
        // reached, so the clip loops until stopped.
        const int next = frame_ % frameCount() + 1;
        // Stopping before arriving lets a step on the last frame start the clip again without
        // having that undone.
        if (next == last) stop();
        arrive(next);
    });
    // The ticket exists before this arrival, so a step on the first frame can already stop the
    // playing.
    arrive(std::clamp(first, 1, frameCount()));
}

void Clip::stop() {
    cancel(std::exchange(playing_, 0));
}

void Clip::arrive(int frame) {
    if (frame == frame_ || !onDisplay_) return;
    frame_ = frame;
    // A count tells runSteps() that the frame was left even when a step went away and came back to
    // the same number.
    ++arrivals_;
    runSteps(layOut());
}

/// Brings the layers to the frame, keeping the children that were there, and returns the new ones.
Clip::Clips Clip::layOut() {
    std::vector<Layer> before = std::exchange(layers_, {});
    Clips built;
    for (const Placement& placement : symbol_->placements) {
        if (!placement.isOn(frame_)) continue;
        // A child survives when the same placement, compared by address, covers both the old and
        // the new frame.
        const auto kept = std::ranges::find(before, &placement, &Layer::placement);
        Layer layer{&placement, kept == before.end() ? nullptr : std::move(kept->clip)};
        if (placement.symbol && !layer.clip) layer.clip = built.emplace_back(build(placement));
        // A keyed placement sets the transform anew on each layout; without keys, a kept child's
        // transform is left as it stands.
        if (!placement.keys.empty()) layer.clip->transform_ = placement.transformOn(frame_);
        layers_.push_back(std::move(layer));
    }
    // Added children go back on top in their old order. Kept clips were moved out above and are
    // null here, so only those without a place on the new frame leave.
    for (Layer& layer : before) {
        if (!layer.placement) {
            layers_.push_back(std::move(layer));
        } else if (layer.clip) {
            layer.clip->leave();
        }
    }
    touchPicture();
    return built;
}

std::shared_ptr<Clip> Clip::build(const Placement& placement) {
    auto child = std::make_shared<Clip>(stage_, this, placement.symbol, placement.name);
    child->frame_ = placement.firstFrame;
    child->transform_ = placement.transform;
    child->alpha_ = placement.alpha;
    child->visible_ = placement.visible;
    child->blocker_ = placement.blocker;
    // The frame must be set by now, since layOut() reads it. The grandchildren it builds are
    // started later, through their parent's start().
    child->layOut();
    return child;
}

/// Runs the first steps of a clip just built: its children's, then its own.
void Clip::start() {
    if (std::exchange(started_, true) || !onDisplay_) return;
    // If the frame is in range, this only sets up the playing: arrive() returns at once on the
    // same frame, and the steps run below.
    if (symbol_->plays) playFrom(frame_);
    // The children are copied because their first steps may change layers_.
    Clips children;
    for (const Layer& layer : layers_) {
        if (layer.clip) children.push_back(layer.clip);
    }
    runSteps(children);

    // Only the nearest ancestor with a firstStep_ is told, after the clip's own steps and only if
    // they left it on display.
    const Clip* owner = parent_;
    while (owner && !owner->firstStep_) owner = owner->parent_;
    if (owner && onDisplay_) owner->firstStep_(*this);
}

/// The first steps of the frame's new children, then its own, unless one of them leaves the frame.
void Clip::runSteps(const Clips& built) {
    const std::uint64_t arrival = arrivals_;
    for (const auto& clip : built) clip->start();
    for (const Callback& step : std::vector(frameSteps_)) {
        // If the first of two steps calls show(5), the steps for frame 5 run inside that call, and
        // the second is then skipped for the frame that was left.
        if (arrival == arrivals_ && onDisplay_) step();
    }
}

void Clip::stopAll() {
    std::unordered_set<const void*> owners;
    forEach([&](Clip& clip) { owners.insert(&clip); });
    stage_.scheduler_.cancelAll(owners);
}

bool Clip::keepsRunning() {
    std::unordered_set<const void*> owners;
    std::unordered_set<Scheduler::Ticket> moving;
    forEach([&](Clip& clip) {
        owners.insert(&clip);
        // playing_ may be 0, which does no harm because no scheduler entry has that ticket.
        moving.insert(clip.playing_);
        if (clip.tween_) moving.insert(clip.tween_->steps);
    });
    return std::ranges::any_of(stage_.scheduler_.unending(owners),
                               [&](Scheduler::Ticket ticket) { return !moving.contains(ticket); });
}

void Clip::leave() {
    stopAll();
    // The whole subtree is marked, but only its top goes into removed_, since each clip's layers
    // hold its children.
    forEach([](Clip& clip) { clip.onDisplay_ = false; });
    stage_.removed_.push_back(shared_from_this());
    touchPicture();
}

}  // namespace pelloran
