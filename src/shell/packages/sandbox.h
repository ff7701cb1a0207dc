#pragma once

#include <deque>
#include <lua.hpp>
#include <memory>
#include <mutex>
#include <string>

#include "device/device.h"
#include "drawing/source_file.h"
#include "stage/stage.h"

namespace pelloran {

/// A Lua state that can reach nothing but what it is given, with bounded memory and bounded work.
/// Its first error stops it for good.
class Sandbox : public std::enable_shared_from_this<Sandbox> {
public:
    /// Work is rationed by the stage's time, and bounded by the world's. `stopped` is told why,
    /// once.
    Sandbox(const Stage& stage, Watch& watch,
            std::function<void(const std::string& reason)> stopped);
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    ~Sandbox();

    static Sandbox& of(lua_State* lua);
    bool running() const { return running_; }

    /// Lets `provide` set globals, and then runs a script, which must be text.
    void run(const SourceFile& script, const std::function<void(lua_State*)>& provide);
    /// The Lua function at this place on the stack, as a callback; an empty one for nil.
    Callback callback(int index);
    /// Counts work done for the script as so many of its own instructions.
    void charge(int instructions);
    /// Ends the script for good, for a reason found outside it.
    void stop(const std::string& reason);
    /// The same from any thread: it takes effect when the game next runs the script, or asks.
    void stopLater(const std::string& reason);
    void stopIfAsked();

    /// Makes a function fit to be called from Lua: what it throws becomes a Lua error, and the
    /// work that it does on the stage is charged.
    template <int (*function)(lua_State*)>
    static int guarded(lua_State* lua) {
        Sandbox& sandbox = of(lua);
        sandbox.charge(costOfACall);
        sandbox.enterCall();
        int results = 0;
        try {
            results = function(lua);
        } catch (const std::exception& error) {
            return luaL_error(lua, "%s", error.what());
        }
        sandbox.leaveCall();
        return results;
    }

private:
    static constexpr int costOfACall = 200;

    void enterCall();
    void leaveCall();
    void chargeEffort();
    bool heldTooLong();
    void beginFrame();
    static void* allocate(void* sandbox, void* block, std::size_t oldSize, std::size_t newSize);
    void protect(const std::function<void(lua_State*)>& work);
    static int describeError(lua_State* lua);

    const Stage& stage_;
    Watch& watch_;
    std::function<void(const std::string&)> stopped_;
    bool running_ = true;
    std::size_t bytes_ = 0;
    int callbacks_ = 0;
    int allowance_ = 0;  // instructions
    int calls_ = 0;      // to the game, one within another, in the work in hand
    Stage::Effort effortSeen_;
    std::optional<Duration> refilledAt_;
    struct HeldFrame {
        std::chrono::nanoseconds ended;  ///< the world's time when the script's work in it ended
        std::chrono::nanoseconds spent;
    };
    // The world's time that the script took in the frame, and when its work last ended; the
    // frames before that it held too long, lately, and their time together; when the work in hand
    // began.
    std::chrono::nanoseconds spent_{};
    std::chrono::nanoseconds ended_{};
    std::deque<HeldFrame> heldFrames_;
    std::chrono::nanoseconds held_{};
    std::optional<std::chrono::nanoseconds> begun_;
    lua_State* lua_;
    std::mutex mutex_;  // for what follows
    std::optional<std::string> asked_;
};

}  // namespace pelloran
