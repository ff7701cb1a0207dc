// What a script can do with its clips; docs/packages.md lists it.

#include "shell/packages/lua_clip.h"

#include <algorithm>
#include <cmath>

namespace pelloran {
namespace {

using Handle = std::weak_ptr<Clip>;
// The key of the handles' metatable in Lua's registry, by which luaL_checkudata tells a clip from
// other userdata.
constexpr const char* typeName = "clip";

// Every method reaches its clip through here, since a script may keep a handle for longer than the
// clip lasts. The reference returned does not keep the clip alive.
Clip& clipAt(lua_State* lua, int index = 1) {
    const auto clip = static_cast<Handle*>(luaL_checkudata(lua, index, typeName))->lock();
    if (!clip || !clip->onDisplay()) throw std::runtime_error("the clip has gone");
    return *clip;
}

// NaN fails both comparisons, so it is refused along with the infinities.
double numberAt(lua_State* lua, int index, double least = -1e5, double most = 1e5) {
    const double value = luaL_checknumber(lua, index);
    luaL_argcheck(lua, value >= least && value <= most, index, "out of range");
    return value;
}

double scaleAt(lua_State* lua, int index) {
    return numberAt(lua, index, 0.01, 32);
}

/// Never 0, so that a chain of timers cannot keep time from passing.
Duration timeAt(lua_State* lua, int index) {
    // Rounded to whole milliseconds first: 2.5 becomes 3 ms, while 0.4 becomes 0 and is raised to
    // 1 ms.
    return std::max<Duration>(1ms, 1ms * std::lround(numberAt(lua, index, 0, 1e9)));
}

// For calls that make no sense without a function. Where one may be left out, as in tween, the
// argument goes to Sandbox::callback without this check.
Callback requiredCallback(lua_State* lua, int index) {
    luaL_checktype(lua, index, LUA_TFUNCTION);
    return Sandbox::of(lua).callback(index);
}

int pushPoint(lua_State* lua, Point point) {
    lua_pushnumber(lua, point.x);
    lua_pushnumber(lua, point.y);
    return 2;
}

// Tells setting from reading. The clip itself is argument 1, so anything beyond it is a value to
// set, even an explicit nil: clip:visible(nil) hides the clip.
bool given(lua_State* lua) {
    return lua_gettop(lua) > 1;
}

int get(lua_State* lua) {
    pushClip(lua, clipAt(lua)[luaL_checkstring(lua, 2)]);
    return 1;
}

// Lets a script ask for a child by name and get false, not an error, if there is none.
int has(lua_State* lua) {
    lua_pushboolean(lua, clipAt(lua).find(luaL_checkstring(lua, 2)) != nullptr);
    return 1;
}

int frame(lua_State* lua) {
    lua_pushinteger(lua, clipAt(lua).frame());
    return 1;
}

int show(lua_State* lua) {
    Clip& clip = clipAt(lua);
    // lua_isstring would accept numbers too. By the exact type, "2" is a label and 2 a frame
    // number; a fraction is cut off, so 2.9 shows frame 2.
    if (lua_type(lua, 2) == LUA_TSTRING) {
        clip.show(lua_tostring(lua, 2));
    } else {
        clip.show(static_cast<int>(numberAt(lua, 2)));
    }
    return 0;
}

int play(lua_State* lua) {
    clipAt(lua).playFrom(clipAt(lua).frame());
    return 0;
}

int onFrame(lua_State* lua) {
    clipAt(lua).onFrame(requiredCallback(lua, 2));
    return 0;
}

// Like the other properties, sets the value if one is given and then returns the present one. In
// Lua 0 counts as true, so only false and nil hide the clip.
int visible(lua_State* lua) {
    if (given(lua)) clipAt(lua).setVisible(lua_toboolean(lua, 2));
    lua_pushboolean(lua, clipAt(lua).visible());
    return 1;
}

int alpha(lua_State* lua) {
    if (given(lua)) clipAt(lua).setAlpha(numberAt(lua, 2, 0, 1));
    lua_pushnumber(lua, clipAt(lua).alpha());
    return 1;
}

int position(lua_State* lua) {
    // Both coordinates are needed to set a position; giving x alone is an argument error.
    if (given(lua)) clipAt(lua).setPosition({numberAt(lua, 2), numberAt(lua, 3)});
    return pushPoint(lua, clipAt(lua).position());
}

int scale(lua_State* lua) {
    if (given(lua)) clipAt(lua).setScale(scaleAt(lua, 2));
    lua_pushnumber(lua, clipAt(lua).scale());
    return 1;
}

int rotation(lua_State* lua) {
    if (given(lua)) clipAt(lua).setRotation(numberAt(lua, 2));
    lua_pushnumber(lua, clipAt(lua).rotation());
    return 1;
}

int text(lua_State* lua) {
    if (given(lua)) {
        // The copy ends at the first zero byte, so the checks apply to just the part that is then
        // shown. Line breaks and letters beyond ASCII are refused.
        const std::string words = luaL_checkstring(lua, 2);
        const auto isPrintable = [](char letter) { return letter >= ' ' && letter <= '~'; };
        luaL_argcheck(lua, words.size() <= 200 && std::ranges::all_of(words, isPrintable), 2,
                      "not a short, plain text");
        clipAt(lua).setText(words);
    }
    lua_pushstring(lua, clipAt(lua).text().c_str());
    return 1;
}

int overlaps(lua_State* lua) {
    lua_pushboolean(lua, clipAt(lua).overlaps(clipAt(lua, 2)));
    return 1;
}

int pointer(lua_State* lua) {
    return pushPoint(lua, clipAt(lua).pointer());
}

int on(lua_State* lua) {
    // The index of the name found is cast to Event, so the order here must match that of the enum.
    // With no default, a missing name is an error, as is an unknown one.
    static constexpr const char* events[]{"press", "release", "click", "move", nullptr};
    const auto event = static_cast<Event>(luaL_checkoption(lua, 2, nullptr, events));
    clipAt(lua).on(event, Sandbox::of(lua).callback(3));
    return 0;
}

int listen(lua_State* lua) {
    // Cast to Signal in the same way, so this order is bound to that enum's.
    static constexpr const char* signals[]{"move", "release", nullptr};
    const auto signal = static_cast<Signal>(luaL_checkoption(lua, 2, nullptr, signals));
    clipAt(lua).listen(signal, Sandbox::of(lua).callback(3));
    return 0;
}

// The upvalues are those that timer packs: the handle, then the ticket. Unlike the methods, this
// does nothing if the clip has gone, since a script may well cancel late.
int cancel(lua_State* lua) {
    const auto ticket = static_cast<Scheduler::Ticket>(lua_tointeger(lua, lua_upvalueindex(2)));
    if (const auto clip = static_cast<Handle*>(lua_touserdata(lua, lua_upvalueindex(1)))->lock())
        clip->cancel(ticket);
    return 0;
}

/// Returns a function that cancels the timer. A script never sees a ticket, which it could forge.
template <Scheduler::Ticket (Clip::*start)(Duration, Callback)>
int timer(lua_State* lua) {
    const Scheduler::Ticket ticket = (clipAt(lua).*start)(timeAt(lua, 2), requiredCallback(lua, 3));
    // The closure shares the script's own handle, which is weak, so keeping the cancelling
    // function does not keep the clip.
    lua_pushvalue(lua, 1);
    lua_pushinteger(lua, static_cast<lua_Integer>(ticket));
    lua_pushcclosure(lua, cancel, 2);
    return 1;
}

int tween(lua_State* lua) {
    Clip& clip = clipAt(lua);
    luaL_checktype(lua, 2, LUA_TTABLE);
    const Duration time = timeAt(lua, 3);
    // Read before any field is pushed. With only three arguments given, the first value pushed
    // would land in slot 4 and be taken for the callback.
    const Callback done = Sandbox::of(lua).callback(4);
    // Leaves the value on the stack, where index -1 finds it. What piles up is dropped when tween
    // returns no results.
    const auto field = [&](const char* key) { return lua_getfield(lua, 2, key) != LUA_TNIL; };
    // Starts from the present position, so that either coordinate may be left out: from (10, 20),
    // a target of {x = 50} leads to (50, 20).
    Pose pose{.position = clip.position()};
    if (field("x")) pose.position->x = numberAt(lua, -1);
    if (field("y")) pose.position->y = numberAt(lua, -1);
    if (field("scale")) pose.scale = scaleAt(lua, -1);
    if (field("alpha")) pose.alpha = numberAt(lua, -1, 0, 1);
    clip.tween(pose, time, done);
    return 0;
}

// What a script can call on a clip. Each entry goes through Sandbox::guarded, and a new one should
// too, since clipAt throws C++ exceptions.
constexpr luaL_Reg methods[]{
    {"get", Sandbox::guarded<get>},
    {"has", Sandbox::guarded<has>},
    {"frame", Sandbox::guarded<frame>},
    {"show", Sandbox::guarded<show>},
    {"play", Sandbox::guarded<play>},
    {"onFrame", Sandbox::guarded<onFrame>},
    {"visible", Sandbox::guarded<visible>},
    {"alpha", Sandbox::guarded<alpha>},
    {"position", Sandbox::guarded<position>},
    {"scale", Sandbox::guarded<scale>},
    {"rotation", Sandbox::guarded<rotation>},
    {"text", Sandbox::guarded<text>},
    {"overlaps", Sandbox::guarded<overlaps>},
    {"pointer", Sandbox::guarded<pointer>},
    {"on", Sandbox::guarded<on>},
    {"listen", Sandbox::guarded<listen>},
    {"after", Sandbox::guarded<timer<&Clip::after>>},
    {"every", Sandbox::guarded<timer<&Clip::every>>},
    {"tween", Sandbox::guarded<tween>},
    {nullptr, nullptr},
};

}  // namespace

void pushClip(lua_State* lua, Clip& clip) {
    void* place = lua_newuserdatauv(lua, sizeof(Handle), 0);
    // True only for the first clip pushed in a Lua state; later ones find the metatable already
    // filled.
    if (luaL_newmetatable(lua, typeName)) {
        lua_newtable(lua);
        luaL_setfuncs(lua, methods, 0);
        // A table of its own, not the metatable itself, so that indexing a clip finds the methods
        // but not __gc.
        lua_setfield(lua, -2, "__index");
        lua_pushcfunction(lua, [](lua_State* state) {
            std::destroy_at(static_cast<Handle*>(lua_touserdata(state, 1)));
            return 0;
        });
        lua_setfield(lua, -2, "__gc");
    }
    // The handle is built before the metatable is attached. Were an error raised earlier, the
    // collector would find plain memory and not run __gc on a handle that does not exist.
    new (place) Handle(clip.weak_from_this());
    lua_setmetatable(lua, -2);
}

}  // namespace pelloran
