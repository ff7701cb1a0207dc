/*
 * Runs callbacks one at a time on a clock that moves only when runNext() is called. Each callback
 * is kept by ticket in entries_ and by due time in queue_, and the two must change together. A
 * caller repeats runNext() with the same limit until it returns false.
 */
#include "stage/scheduler.h"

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

void Scheduler::cancel(Ticket ticket) {
    const auto found = entries_.find(ticket);
    if (found == entries_.end()) return;
    // The queue is searched by due time and ticket, so an entry's `due` must match its key there.
    queue_.erase({found->second.due, ticket});
    entries_.erase(found);
}

void Scheduler::cancelAll(const std::unordered_set<const void*>& owners) {
    std::erase_if(entries_, [&](const auto& entry) {
        if (!owners.contains(entry.second.owner)) return false;
        queue_.erase({entry.second.due, entry.first});
        return true;
    });
}

std::vector<Scheduler::Ticket> Scheduler::unending(
    const std::unordered_set<const void*>& owners) const {
    std::vector<Ticket> found;
    for (const auto& [ticket, entry] : entries_) {
        if (entry.kind != Kind::once && owners.contains(entry.owner)) found.push_back(ticket);
    }
    return found;
}

std::optional<Duration> Scheduler::nextDue() const {
    if (queue_.empty()) return std::nullopt;
    return queue_.begin()->first;
}

bool Scheduler::runNext(Duration limit) {
    if (queue_.empty() || queue_.begin()->first > limit) {
        now_ = limit;
        return false;
    }
    const auto [due, ticket] = *queue_.begin();
    queue_.erase(queue_.begin());
    Entry& entry = entries_.at(ticket);
    now_ = due;
    const Callback callback = entry.callback;  // a copy, since it may cancel itself
    if (entry.kind == Kind::once) {
        entries_.erase(ticket);
    } else {
        // The next run is queued before the callback, so that the callback can cancel its own
        // ticket. A period counts from the due time, so repeats do not drift.
        entry.due = entry.kind == Kind::frame ? nextFrame() : now_ + entry.period;
        queue_.emplace(entry.due, ticket);
    }
    callback();
    return true;
}

Scheduler::Ticket Scheduler::add(Entry entry) {
    // Tickets start at 1, leaving 0 free to mean none, and they only grow, which keeps things due
    // together in order.
    queue_.emplace(entry.due, ++lastTicket_);
    entries_.emplace(lastTicket_, std::move(entry));
    return lastTicket_;
}

Duration Scheduler::nextFrame() const {
    using Frames = std::chrono::duration<std::int64_t, std::ratio<1, framesPerSecond>>;
    // Frame 1 falls at 16666.67 microseconds and is rounded up to 16667. Rounded down, 16666 would
    // still count as frame 0, and frame 1 would come twice.
    return std::chrono::ceil<Duration>(std::chrono::floor<Frames>(now_) + Frames{1});
}

}  // namespace pelloran
