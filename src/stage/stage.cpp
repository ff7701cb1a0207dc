/*
 * Drives the clip tree by touches, tilt and time. A touch finds the clip under the finger and runs
 * its handler; moves, releases and tilts also go to every listening clip on display. Clips that
 * leave the tree meanwhile stay in removed_ until the event or timer callback is over, so code
 * still running in them keeps its object.
 */
#include "stage/stage.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "stage/touch_map.h"

namespace pelloran {

// The clip's constructor counts itself in effort_, which must therefore be declared before root_.
Stage::Stage() : root_(std::make_shared<Clip>(*this, nullptr, std::make_shared<Symbol>(), "")) {}

void Stage::advance(Duration by) {
    takeMeasures();
    const Duration limit = now() + by;
    while (scheduler_.runNext(limit)) removed_.clear();
}

void Stage::press(Point point) {
    if (std::exchange(down_, true)) return;
    pointer_ = point;
    Clip* target = under(point);
    // A weak pointer lets the pressed clip go if it is removed before the release.
    pressed_ = target ? target->weak_from_this() : std::weak_ptr<Clip>{};
    deliver(target, Event::press);
    removed_.clear();
}

void Stage::move(Point point) {
    if (!down_) return;
    pointer_ = point;
    // Dragged clips follow first, so that move handlers and listeners find them in their new
    // place.
    root_->forEach([](Clip& clip) {
        if (clip.dragged_) clip.setPosition(clip.parent_->pointer());
    });
    deliver(under(point), Event::move);
    broadcast(Signal::pointerMove);
    removed_.clear();
}

void Stage::release(Point point) {
    if (!std::exchange(down_, false)) return;
    pointer_ = point;
    Clip* target = under(point);
    deliver(target, Event::release);
    broadcast(Signal::pointerRelease);
    // The target was found before the release handlers ran. If they removed it, deliver() drops
    // the click; if nothing was pressed or hit, both sides are null and deliver() does nothing.
    if (target == pressed_.lock().get()) deliver(target, Event::click);
    removed_.clear();
}

void Stage::tilt(double x) {
    tilt_ = x;
    broadcast(Signal::tilt);
    removed_.clear();
}

Clip* Stage::under(Point point) const {
    return TouchMap(*root_).at(point);
}

void Stage::deliver(Clip* clip, Event event) {
    if (!clip || !clip->onDisplay_) return;
    // A copy, since a handler may replace itself.
    if (const Callback handler = clip->handlers_.at(Clip::index(event))) handler();
}

bool Stage::moving() const {
    bool any = false;
    root_->forEach([&](const Clip& clip) { any |= clip.tweening(); });
    return any;
}

std::vector<Prospect> Stage::prospects() const {
    std::vector<Prospect> all;
    root_->forEach([&](const Clip& clip) {
        if (clip.foresight_ && clip.shown())
            std::ranges::move(clip.foresight_(), std::back_inserter(all));
    });
    std::ranges::stable_sort(all, {}, [this](const Prospect& prospect) {
        // Prospects without a known place sort as infinitely far. The stable sort keeps equal
        // distances in tree order.
        if (!prospect.control) return std::numeric_limits<double>::infinity();
        const Point apart = *prospect.control - pointer_;
        return std::hypot(apart.x, apart.y);
    });
    return all;
}

void Stage::await(const std::shared_ptr<const Artwork>& artwork) {
    awaited_.push_back(artwork);
    if (measure_) measure_(artwork);
}

void Stage::takeMeasures() {
    const auto arrived = std::erase_if(awaited_, [](const std::weak_ptr<const Artwork>& artwork) {
        const auto alive = artwork.lock();
        // Artwork that no longer exists is dropped too, or awaitingMeasures() would stay true for
        // good.
        return !alive || alive->measured();
    });
    if (arrived > 0) ++revision_;
}

void Stage::broadcast(Signal signal) {
    // The audience is collected first because listeners may change the tree. The plain pointers
    // stay valid since removed_ is emptied only after the broadcast, and a clip silenced or
    // removed meanwhile is passed over.
    std::vector<Clip*> audience;
    root_->forEach([&](Clip& clip) {
        if (clip.listeners_.at(Clip::index(signal))) audience.push_back(&clip);
    });
    for (const Clip* clip : audience) {
        const Callback listener = clip->listeners_.at(Clip::index(signal));
        if (listener && clip->onDisplay_) listener();
    }
}

}  // namespace pelloran
