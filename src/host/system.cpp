/*
 * Supplies what the game takes from the operating system: error output, the browser, a steady
 * clock and the directories for resources and user files.
 */
#include "host/system.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace pelloran {
namespace {

// An unset, empty or relative variable falls back to the home directory. With XDG_DATA_HOME=/data
// the result is /data/pelloran; without it and with HOME=/home/me, it is
// /home/me/.local/share/pelloran.
std::filesystem::path userDirectory(const char* variable, const char* underHome) {
    const char* chosen = std::getenv(variable);
    if (chosen && *chosen == '/') return std::filesystem::path(chosen) / "pelloran";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / underHome / "pelloran";
}

}  // namespace

void StandardConsole::write(const std::string& line) {
    std::cerr << "pelloran: " << line << std::endl;
}

void SystemBrowser::open(const std::string& address) {
    if (!isWebAddress(address)) return console_.write("not a web address: " + address);
    if (SDL_OpenURL(address.c_str()) != 0)
        console_.write("cannot open " + address + ": " + SDL_GetError());
}

std::chrono::nanoseconds SystemWatch::now() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

// Compared as unsigned, bytes from 0x80 up pass, so UTF-8 is accepted; as negative values they
// would count as control characters.
bool isWebAddress(std::string_view address) {
    return (address.starts_with("http://") || address.starts_with("https://")) &&
           std::ranges::none_of(
               address, [](unsigned char letter) { return letter <= ' ' || letter == 0x7F; });
}

std::filesystem::path programDirectory() {
    // SDL allocates this text, so `SDL_free` must release it, after the returned path has copied
    // it.
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
    return base ? base.get() : ".";
}

std::filesystem::path resourceDirectory() {
    const std::filesystem::path program = programDirectory();
    const std::filesystem::path built = program / "share/pelloran";
    return std::filesystem::exists(built) ? built : program / "../share/pelloran";
}

std::filesystem::path userDataDirectory() {
    return userDirectory("XDG_DATA_HOME", ".local/share");
}

std::filesystem::path userSettingsFile() {
    return userDirectory("XDG_CONFIG_HOME", ".config") / "settings.toml";
}

}  // namespace pelloran
