#include "stage/scheduler.h"

#include <algorithm>

namespace pelloran {

Scheduler::Ticket Scheduler::after(const void* owner, Duration delay, Callback callback) {
    return add({owner, Kind::once, now_ + delay, {}, std::move(callback)});
}

Scheduler::Ticket Scheduler::every(const void* owner, Duration period, Callback callback) {
    return add({owner, Kind::repeating, now_ + period, period, std::move(callback)});
}

Scheduler::Ticket Scheduler::eachFrame(const void* owner, Callback callback) {
    return add({owner, Kind::frame, nextFrame(), {}, std::move(callback)});
}

void Scheduler::cancelAll(const void* owner) {
    std::erase_if(entries_, [owner](const auto& entry) { return entry.second.owner == owner; });
}

std::optional<Duration> Scheduler::nextDue() const {
    if (entries_.empty()) return std::nullopt;
    return earliest()->second.due;
}

bool Scheduler::runNext(Duration limit) {
    const auto next = earliest();
    if (next == entries_.end() || next->second.due > limit) {
        now_ = limit;
        return false;
    }
    Entry& entry = entries_.at(next->first);
    now_ = entry.due;
    const Callback callback = entry.callback;  // a copy, since it may cancel itself
    if (entry.kind == Kind::once) {
        entries_.erase(next);
    } else {
        entry.due = entry.kind == Kind::frame ? nextFrame() : now_ + entry.period;
    }
    callback();
    return true;
}

Scheduler::Ticket Scheduler::add(Entry entry) {
    entries_.emplace(++lastTicket_, std::move(entry));
    return lastTicket_;
}

Scheduler::Entries::const_iterator Scheduler::earliest() const {
    return std::ranges::min_element(entries_, {},
                                    [](const auto& entry) { return entry.second.due; });
}

Duration Scheduler::nextFrame() const {
    using Frames = std::chrono::duration<std::int64_t, std::ratio<1, framesPerSecond>>;
    return std::chrono::ceil<Duration>(std::chrono::floor<Frames>(now_) + Frames{1});
}

}  // namespace pelloran
