#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <unordered_set>
#include <vector>

namespace pelloran {

using namespace std::chrono_literals;

using Duration = std::chrono::microseconds;
using Callback = std::function<void()>;

/// Timers and display-frame callbacks, on time that is handed in.
class Scheduler {
public:
    /// Names a timer or a callback; 0 names none.
    using Ticket = std::uint64_t;
    static constexpr int framesPerSecond = 60;

    Duration now() const { return now_; }

    Ticket after(const void* owner, Duration delay, Callback callback);
    Ticket every(const void* owner, Duration period, Callback callback);
    Ticket eachFrame(const void* owner, Callback callback);
    void cancel(Ticket ticket);
    /// Everything that these own, in one pass however many they are.
    void cancelAll(const std::unordered_set<const void*>& owners);
    /// What these own that runs again and again until it is cancelled: repeating timers, and steps
    /// on each display frame.
    std::vector<Ticket> unending(const std::unordered_set<const void*>& owners) const;

    /// When something next has to run; nothing if all is quiet.
    std::optional<Duration> nextDue() const;
    /// Runs the next thing due by `limit`. If there is none, time moves to `limit` instead.
    bool runNext(Duration limit);

private:
    enum class Kind { once, repeating, frame };
    struct Entry {
        const void* owner;
        Kind kind;
        Duration due;
        Duration period;
        Callback callback;
    };

    Ticket add(Entry entry);
    Duration nextFrame() const;

    Duration now_{};
    Ticket lastTicket_ = 0;
    std::map<Ticket, Entry> entries_;
    /// The same, by when they are due and then by ticket, so that things due together run in the
    /// order of their making. The next is found at once however many wait.
    std::set<std::pair<Duration, Ticket>> queue_;
};

}  // namespace pelloran
