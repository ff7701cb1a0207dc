// What a script reaches of the shell, always for its own level; docs/packages.md lists it.

#include "shell/packages/lua_shell.h"

#include "shell/mainclass.h"

namespace pelloran {
namespace {

// Lua keeps no type for a light userdata, so T must be exactly what provideShell pushed for the
// function.
template <class T>
const T& upvalue(lua_State* lua) {
    return *static_cast<const T*>(lua_topointer(lua, lua_upvalueindex(1)));
}

// Package::shell throws unless the level is being played, so a function that a script has kept
// cannot act on another screen.
Mainclass& shellOf(lua_State* lua) {
    return upvalue<Package>(lua).shell();
}

/// Dear enough that a script can only do a few such things at a time: some write to the disk.
template <void (Mainclass::*operation)()>
int call(lua_State* lua) {
    // Charged first, so that nothing is done before it is paid for.
    Sandbox::of(lua).charge(100'000);
    (shellOf(lua).*operation)();
    return 0;
}

// Called with a dot: shell.options(false) hides the button, but shell:options(false) would pass
// the table as the first argument, which counts as true. No argument at all hides it.
template <Clip& (Mainclass::*member)() const>
int setVisible(lua_State* lua) {
    (shellOf(lua).*member)().setVisible(lua_toboolean(lua, 1));
    return 0;
}

// Splits the clock's text at its first colon, so "1:05" gives "1" and "05". They stay strings,
// which keeps the leading zero.
int time(lua_State* lua) {
    const Mainclass& shell = shellOf(lua);
    const std::string both = clockText(shell.progress().timeCount(shell.lev()));
    lua_pushstring(lua, both.substr(0, both.find(':')).c_str());
    lua_pushstring(lua, both.substr(both.find(':') + 1).c_str());
    return 2;
}

// Arguments are ignored: math.random(6) draws the same kind of number as math.random().
int random(lua_State* lua) {
    lua_pushnumber(lua, upvalue<RandomSource>(lua)());
    return 1;
}

constexpr luaL_Reg members[]{
    {"startClock", Sandbox::guarded<call<&Mainclass::startClock>>},
    {"timerFunc", Sandbox::guarded<call<&Mainclass::timerFunc>>},
    {"time", Sandbox::guarded<time>},
    {"scoreFunc", Sandbox::guarded<call<&Mainclass::scoreFunc>>},
    {"incFunc", Sandbox::guarded<call<&Mainclass::incFunc>>},
    {"interAdFun", Sandbox::guarded<call<&Mainclass::interAdFun>>},
    {"ophide", Sandbox::guarded<setVisible<&Mainclass::ophide>>},
    {"options", Sandbox::guarded<setVisible<&Mainclass::options>>},
    {"escapepage", Sandbox::guarded<call<&Mainclass::showEscapePage>>},
    {"endScreen", Sandbox::guarded<call<&Mainclass::showEndScreen>>},
    {nullptr, nullptr},
};

}  // namespace

void provideShell(lua_State* lua, Package& package, const RandomSource& source) {
    lua_newtable(lua);
    lua_pushlightuserdata(lua, &package);
    // All members share the package as their one upvalue. luaL_setfuncs pops it, which leaves the
    // table on top for lua_setglobal.
    luaL_setfuncs(lua, members, 1);
    lua_setglobal(lua, "shell");

    // The math library must be open by now, or there is no table to set the field in.
    lua_getglobal(lua, LUA_MATHLIBNAME);
    lua_pushlightuserdata(lua, const_cast<RandomSource*>(&source));
    lua_pushcclosure(lua, random, 1);
    lua_setfield(lua, -2, "random");
    lua_pop(lua, 1);
}

}  // namespace pelloran
