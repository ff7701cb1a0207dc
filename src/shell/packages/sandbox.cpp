#include "shell/packages/sandbox.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

namespace pelloran {
namespace {

constexpr std::size_t mostBytes = 8 << 20;
constexpr int mostCallbacks = 2000;
/// For all the events within one display frame together, so that many small ones cannot stall the
/// game either.
constexpr int instructionsPerFrame = 2'000'000;
constexpr int instructionsPerCheck = 1000;
/// What the game itself does to call a handler or a timer, so that many of them cannot stall it.
constexpr int costOfAnEvent = 1000;
/// Work that library calls and the interpreter do on long values, counted by the byte and the
/// element, since it passes no instruction counts.
constexpr std::size_t bytesPerInstruction = 16;
constexpr int instructionsPerElement = 16;
/// What the stage does for a call, in instructions: each clip that it builds (which it keeps until
/// the event ends, even if the next call removes it), each that it looks at in a walk over the tree
/// (for bounds, a path or a removal) and each text that it lays out.
constexpr std::uint64_t costOfAClip = 40;
constexpr std::uint64_t costOfAVisit = 16;
constexpr std::uint64_t costOfALayout = 80'000;
/// Whatever its instruction count, a script that holds frames for longer than this each, for this
/// long in all within the window, is stopped: some of the work done for it is not counted. The
/// window slides, so that no spacing of the frames can hold the game up again and again.
constexpr std::chrono::nanoseconds longestFrame = 50ms;
constexpr std::chrono::nanoseconds longestHold = 2s;
constexpr std::chrono::nanoseconds holdWindow = 30s;
constexpr Duration frameTime = 16ms;
/// Longer texts would make a single comparison take as long as thousands of instructions.
constexpr std::size_t mostStringBytes = 4 << 10;

/// Charges a library function by the size of what it is given and gives back, then calls it.
int chargedBySize(lua_State* lua) {
    std::size_t size = 0;
    for (int index = 1; index <= lua_gettop(lua); ++index) {
        const std::size_t length = lua_rawlen(lua, index);
        if (lua_type(lua, index) == LUA_TSTRING) size += length / bytesPerInstruction;
        if (lua_type(lua, index) == LUA_TTABLE) size += length * instructionsPerElement;
    }
    Sandbox::of(lua).charge(static_cast<int>(size));
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_insert(lua, 1);
    lua_call(lua, lua_gettop(lua) - 1, LUA_MULTRET);
    Sandbox::of(lua).charge(lua_gettop(lua));
    return lua_gettop(lua);
}

/// Opens a library and keeps only these of its members.
void openOnly(lua_State* lua, const char* library, lua_CFunction open,
              std::initializer_list<std::string_view> kept) {
    luaL_requiref(lua, library, open, 1);
    lua_pushnil(lua);
    while (lua_next(lua, -2)) {
        lua_pop(lua, 1);
        lua_pushvalue(lua, -1);
        if (std::ranges::count(kept, lua_tostring(lua, -1)) != 0) {
            lua_pushvalue(lua, -1);
            lua_gettable(lua, -4);
            // `error` tells where it was called from, which a charging function would hide.
            const bool charged =
                lua_iscfunction(lua, -1) && lua_tostring(lua, -3) != std::string_view("error");
            if (charged) lua_pushcclosure(lua, chargedBySize, 1);
        } else {
            lua_pushnil(lua);
        }
        lua_settable(lua, -4);
    }
    lua_pop(lua, 1);
}

// Left out is whatever loads code, catches the errors that stop a script, runs where instructions
// are not counted (finalisers, patterns, string.rep, table.move) or differs from run to run.
void openLibraries(lua_State* lua) {
    openOnly(
        lua, LUA_GNAME, luaopen_base,
        {"assert", "error", "ipairs", "next", "pairs", "select", "tonumber", "tostring", "type"});
    openOnly(lua, LUA_STRLIBNAME, luaopen_string,
             {"byte", "char", "format", "len", "lower", "sub", "upper"});
    openOnly(lua, LUA_TABLIBNAME, luaopen_table, {"concat", "insert", "remove", "sort", "unpack"});
    openOnly(
        lua, LUA_MATHLIBNAME, luaopen_math,
        {"abs", "atan", "ceil", "cos", "deg", "floor", "max", "min", "pi", "rad", "sin", "sqrt"});
}

}  // namespace

Sandbox::Sandbox(const Stage& stage, Watch& watch, std::function<void(const std::string&)> stopped)
    : stage_(stage),
      watch_(watch),
      stopped_(std::move(stopped)),
      lua_(lua_newstate(allocate, this)) {
    if (!lua_) throw std::bad_alloc();
    lua_sethook(
        lua_, [](lua_State* lua, lua_Debug*) { of(lua).charge(instructionsPerCheck); },
        LUA_MASKCOUNT, instructionsPerCheck);
}

Sandbox::~Sandbox() {
    lua_close(lua_);
}

Sandbox& Sandbox::of(lua_State* lua) {
    void* sandbox = nullptr;
    lua_getallocf(lua, &sandbox);
    return *static_cast<Sandbox*>(sandbox);
}

void Sandbox::run(const SourceFile& script, const std::function<void(lua_State*)>& provide) {
    const std::string name = '=' + script.name;
    protect([&](lua_State* lua) {
        openLibraries(lua);
        provide(lua);
        if (luaL_loadbufferx(lua, script.text.data(), script.text.size(), name.c_str(), "t") !=
            LUA_OK)
            lua_error(lua);
        lua_call(lua, 0, 0);
    });
}

Callback Sandbox::callback(int index) {
    if (lua_isnoneornil(lua_, index)) return {};
    luaL_checktype(lua_, index, LUA_TFUNCTION);
    if (callbacks_ >= mostCallbacks) luaL_error(lua_, "too many handlers and timers");
    lua_pushvalue(lua_, index);
    const int reference = luaL_ref(lua_, LUA_REGISTRYINDEX);
    ++callbacks_;
    // The last copy of the callback lets go of the function, and keeps the state alive until then.
    const std::shared_ptr<Sandbox> holder(
        this, [reference, alive = shared_from_this()](Sandbox* sandbox) {
            luaL_unref(sandbox->lua_, LUA_REGISTRYINDEX, reference);
            --sandbox->callbacks_;
        });
    return [holder, reference] {
        holder->protect([reference](lua_State* lua) {
            of(lua).charge(costOfAnEvent);
            lua_rawgeti(lua, LUA_REGISTRYINDEX, reference);
            lua_call(lua, 0, 0);
        });
    };
}

void Sandbox::charge(int instructions) {
    allowance_ -= instructions;
    if (!running_) luaL_error(lua_, "the script has been stopped");
    if (allowance_ < 0 || heldTooLong()) luaL_error(lua_, "the script works too long");
}

/// What the stage does during a call is charged to it, but for what handlers that it runs do in
/// calls of their own, which they pay for.
void Sandbox::enterCall() {
    if (calls_++ > 0) {
        chargeEffort();
    } else {
        effortSeen_ = stage_.effort();
    }
}

void Sandbox::leaveCall() {
    --calls_;
    chargeEffort();
}

void Sandbox::chargeEffort() {
    const Stage::Effort& now = stage_.effort();
    const std::uint64_t cost = costOfAClip * (now.clipsBuilt - effortSeen_.clipsBuilt) +
                               costOfAVisit * (now.clipsVisited - effortSeen_.clipsVisited) +
                               costOfALayout * (now.layoutsMade - effortSeen_.layoutsMade);
    effortSeen_ = now;
    charge(static_cast<int>(std::min<std::uint64_t>(cost, instructionsPerFrame + 1)));
}

bool Sandbox::heldTooLong() {
    std::chrono::nanoseconds spent = spent_;
    if (begun_) {
        const std::chrono::nanoseconds now = watch_.now();
        spent += now - *begun_;
        for (; !heldFrames_.empty() && heldFrames_.front().ended < now - holdWindow;
             heldFrames_.pop_front())
            held_ -= heldFrames_.front().spent;
    }
    return spent > longestFrame && held_ + spent >= longestHold;
}

void Sandbox::beginFrame() {
    if (spent_ > longestFrame) {
        heldFrames_.push_back({ended_, spent_});
        held_ += spent_;
    }
    spent_ = 0ns;
    refilledAt_ = stage_.now();
    allowance_ = instructionsPerFrame;
}

void Sandbox::stop(const std::string& reason) {
    if (std::exchange(running_, false)) stopped_(reason);
}

void Sandbox::stopLater(const std::string& reason) {
    const std::scoped_lock lock(mutex_);
    if (!asked_) asked_ = reason;
}

void Sandbox::stopIfAsked() {
    std::optional<std::string> reason;
    {
        const std::scoped_lock lock(mutex_);
        reason = asked_;
    }
    if (reason) stop(*reason);
}

/// Growth is charged as work, which the next check of the instruction count then finds.
void* Sandbox::allocate(void* sandbox, void* block, std::size_t oldSize, std::size_t newSize) {
    auto& self = *static_cast<Sandbox*>(sandbox);
    std::size_t& bytes = self.bytes_;
    const std::size_t others = bytes - (block ? oldSize : 0);
    if (newSize > mostBytes - others) return nullptr;
    // Without a block, the old size says what kind of object is being made.
    if (!block && oldSize == LUA_TSTRING && newSize > mostStringBytes + 64) return nullptr;
    if (const std::size_t old = block ? oldSize : 0; newSize > old)
        self.allowance_ -= static_cast<int>((newSize - old) / bytesPerInstruction);
    void* resized = nullptr;
    if (newSize == 0) {
        std::free(block);
    } else if (resized = std::realloc(block, newSize); !resized) {
        return nullptr;
    }
    bytes = others + newSize;
    return resized;
}

void Sandbox::protect(const std::function<void(lua_State*)>& work) {
    stopIfAsked();
    if (!running_) return;
    if (!refilledAt_ || stage_.now() - *refilledAt_ >= frameTime) beginFrame();
    // Work for a call that runs a handler is part of the outer work.
    const bool outermost = !begun_;
    if (outermost) {
        begun_ = watch_.now();
        calls_ = 0;  // what an error left
    }
    lua_pushcfunction(lua_, [](lua_State* lua) {
        (*static_cast<const std::function<void(lua_State*)>*>(lua_topointer(lua, 1)))(lua);
        return 0;
    });
    lua_pushlightuserdata(lua_, const_cast<std::function<void(lua_State*)>*>(&work));
    lua_pushcfunction(lua_, describeError);
    lua_insert(lua_, -3);
    const int status = lua_pcall(lua_, 1, 0, -3);
    if (outermost) {
        ended_ = watch_.now();
        spent_ += ended_ - *std::exchange(begun_, std::nullopt);
    }
    const std::string reason = status == LUA_OK ? "" : lua_tostring(lua_, -1);
    lua_pop(lua_, status == LUA_OK ? 1 : 2);
    if (status != LUA_OK) stop(reason);
}

/// Strings already tell where they were raised; any other value is named by its type and place.
int Sandbox::describeError(lua_State* lua) {
    if (lua_type(lua, 1) == LUA_TSTRING) return 1;
    lua_Debug place{};
    for (int level = 1; lua_getstack(lua, level, &place); ++level) {
        lua_getinfo(lua, "Sl", &place);
        if (place.currentline > 0) {
            lua_pushfstring(lua, "%s:%d: an error (%s)", place.short_src, place.currentline,
                            luaL_typename(lua, 1));
            return 1;
        }
    }
    lua_pushfstring(lua, "an error (%s)", luaL_typename(lua, 1));
    return 1;
}

}  // namespace pelloran
