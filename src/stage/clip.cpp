// A clip's look, geometry and time.

#include "stage/clip.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "stage/fault.h"
#include "stage/stage.h"

namespace pelloran {
namespace {

// Both curves run from 0 to 1. Halfway, `out` has already covered 0.75, while `inOut` is at 0.5.
double eased(Ease ease, double share) {
    return ease == Ease::out ? share * (2 - share) : share * share * (3 - 2 * share);
}

// The factor is relative to the present size: going from scale 2 to 3 multiplies by 1.5. Applied
// on the right, it leaves the offset alone.
Affine scaledTo(const Affine& transform, double scale) {
    const double factor = scale / transform.magnification();
    return transform * Affine::scaling(factor, factor);
}

/// Words from outside are measured by painters that the game never waits for.
bool answersAtOnce(const Artwork& artwork) {
    return !artwork.outside() || artwork.measured();
}

}  // namespace

void Clip::touchPicture() const {
    ++stage_.revision_;
}

void Clip::setScale(double scale) {
    setTransform(scaledTo(transform_, scale));
}

double Clip::rotation() const {
    return std::atan2(transform_.b, transform_.a) * 180 / std::numbers::pi;
}

// Sets an absolute angle: only the lengths of the two axes and the position are kept from the old
// transform.
void Clip::setRotation(double degrees) {
    const Affine size = Affine::scaling(std::hypot(transform_.a, transform_.b),
                                        std::hypot(transform_.c, transform_.d));
    setTransform(Affine::translation(position()) * Affine::rotation(degrees) * size);
}

void Clip::setText(const std::string& text) {
    if (!symbol_->lettering) throw Fault(symbol_->origin + ": " + path() + " is not a text field");
    if (text == text_) return;
    text_ = text;
    lettering_ = text.empty() ? nullptr : symbol_->lettering(text);
    letteringMeasured_ = false;
    touchPicture();
}

// The change is counted before the caller draws, so each edit needs a fresh call; drawing later
// through a kept reference goes unnoticed.
LineCanvas& Clip::editCanvas() {
    touchPicture();
    return canvas_;
}

Point Clip::pointer() const {
    return toStage().inverse()(stage_.pointer());
}

// Each ancestor on the way up counts as a visit, so the cost grows with depth.
Affine Clip::toStage() const {
    ++stage_.effort_.clipsVisited;
    return parent_ ? parent_->toStage() * transform_ : transform_;
}

Rect Clip::bounds() const {
    ++stage_.effort_.clipsVisited;
    // A fixed area overrides everything else, the mask included.
    if (symbol_->area) return *symbol_->area;
    // Only the first look after the text changes counts as a layout; `setText` resets the flag.
    if (lettering_ && !std::exchange(letteringMeasured_, true)) {
        ++stage_.effort_.layoutsMade;
        if (!answersAtOnce(*lettering_)) stage_.await(lettering_);
    }
    // Until outside lettering has been measured it adds no size, so the bounds may change later
    // without a new text.
    Rect all = lettering_ && answersAtOnce(*lettering_) ? lettering_->bounds() : Rect{};
    for (const Layer& layer : layers_) {
        if (!layer.clip) {
            all = all.united(layer.placement->transform(layer.placement->artwork->bounds()));
        } else if (layer.clip->visible_) {
            all = all.united(layer.clip->transform_(layer.clip->bounds()));
        }
    }
    return symbol_->mask ? all.intersection(*symbol_->mask) : all;
}

bool Clip::armed() const {
    return std::ranges::any_of(handlers_,
                               [](const Callback& handler) { return handler != nullptr; });
}

// A position is in the parent's coordinates, hence the parent's pointer; the clip must have a
// parent.
void Clip::startDrag() {
    dragged_ = true;
    setPosition(parent_->pointer());
}

// Once the clip has left the display, the callback is dropped and the ticket is 0.
Scheduler::Ticket Clip::after(Duration delay, Callback callback) {
    return onDisplay_ ? stage_.scheduler_.after(this, delay, std::move(callback)) : 0;
}

Scheduler::Ticket Clip::every(Duration period, Callback callback) {
    return onDisplay_ ? stage_.scheduler_.every(this, period, std::move(callback)) : 0;
}

Scheduler::Ticket Clip::eachFrame(Callback callback) {
    return onDisplay_ ? stage_.scheduler_.eachFrame(this, std::move(callback)) : 0;
}

void Clip::cancel(Scheduler::Ticket ticket) {
    stage_.scheduler_.cancel(ticket);
}

Affine Clip::posed(const Pose& to) const {
    return (to.scale ? scaledTo(transform_, *to.scale) : transform_)
        .withOffset(to.position.value_or(position()));
}

void Clip::tween(const Pose& to, Duration duration, Callback done) {
    stopTween();
    // Taken from the present transform, so a tween that replaces another sets off from wherever
    // that one had got to.
    const Affine target = posed(to);
    const auto pose = [this, target, from = transform_, fromAlpha = alpha_,
                       toAlpha = to.alpha.value_or(alpha_)](double share) {
        setTransform(blend(from, target, share));
        setAlpha(std::lerp(fromAlpha, toAlpha, share));
    };
    // The old tween is cleared before `done` runs, so `done` may start another without losing it.
    // Posing at 1 lands exactly on the target, whatever the last step showed.
    const auto finish = [this, pose, done = std::move(done)] {
        stopTween();
        pose(1);
        if (done) done();
    };
    // Without a duration, the clip jumps and `done` runs before this call returns.
    if (duration <= Duration::zero()) return finish();

    // Progress follows the stage's time, not the number of steps: 150 ms into 600 ms is a share of
    // 0.25, which `out` turns into 0.4375.
    const auto step = [this, pose, duration, ease = to.ease, begin = stage_.now()] {
        pose(eased(ease, std::chrono::duration<double>(stage_.now() - begin) / duration));
    };
    tween_ = {target, eachFrame(step), after(duration, finish)};
    touchPicture();
}

// Leaves the clip in its present pose, partway or not.
void Clip::stopTween() {
    if (!tween_) return;
    cancel(tween_->steps);
    cancel(tween_->end);
    tween_.reset();
    touchPicture();
}

}  // namespace pelloran
