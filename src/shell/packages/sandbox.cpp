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

/// Opens a library and keeps only these of its members.
void openOnly(lua_State* lua, const char* library, lua_CFunction open,
              std::initializer_list<std::string_view> kept) {
    luaL_requiref(lua, library, open, 1);
    lua_pushnil(lua);
    while (lua_next(lua, -2)) {
        lua_pop(lua, 1);
        if (std::ranges::count(kept, lua_tostring(lua, -1)) != 0) continue;
        lua_pushvalue(lua, -1);
        lua_pushnil(lua);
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

Sandbox::Sandbox(const Stage& stage, std::function<void(const std::string&)> stopped)
    : stage_(stage), stopped_(std::move(stopped)), lua_(lua_newstate(allocate, this)) {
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
            lua_rawgeti(lua, LUA_REGISTRYINDEX, reference);
            lua_call(lua, 0, 0);
        });
    };
}

void Sandbox::charge(int instructions) {
    allowance_ -= instructions;
    if (!running_) luaL_error(lua_, "the script has been stopped");
    if (allowance_ < 0) luaL_error(lua_, "the script works too long");
}

void* Sandbox::allocate(void* sandbox, void* block, std::size_t oldSize, std::size_t newSize) {
    std::size_t& bytes = static_cast<Sandbox*>(sandbox)->bytes_;
    const std::size_t others = bytes - (block ? oldSize : 0);
    if (newSize > mostBytes - others) return nullptr;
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
    if (!running_) return;
    if (!refilledAt_ || stage_.now() - *refilledAt_ >= 16ms) {
        refilledAt_ = stage_.now();
        allowance_ = instructionsPerFrame;
    }
    lua_pushcfunction(lua_, [](lua_State* lua) {
        (*static_cast<const std::function<void(lua_State*)>*>(lua_topointer(lua, 1)))(lua);
        return 0;
    });
    lua_pushlightuserdata(lua_, const_cast<std::function<void(lua_State*)>*>(&work));
    if (lua_pcall(lua_, 1, 0, 0) == LUA_OK) return;

    const std::string reason =
        lua_type(lua_, -1) == LUA_TSTRING ? lua_tostring(lua_, -1) : "an error";
    lua_pop(lua_, 1);
    if (std::exchange(running_, false)) stopped_(reason);
}

}  // namespace pelloran
