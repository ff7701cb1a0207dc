/*
 * Drives a player from text: short commands, whole walkthroughs or parts of them all end up in
 * runScript, which is fed line by line. The other functions let game time pass against a real
 * clock, look up a control by its path and read files whole.
 */
#include "support/play.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <thread>

#include "playtest/commands.h"

namespace pelloran {
namespace {

void run(Player& player, const std::string& script) {
    std::istringstream lines(script);
    std::ostringstream ignored;
    runScript(player, lines, ignored);
}

// Matches the first "# " followed by the given beginning, so an empty comment finds the first one
// in the script.
std::size_t findComment(const std::string& script, const std::string& comment) {
    const std::size_t at = script.find("# " + comment);
    if (at == std::string::npos) throw PlayError("the walkthrough has no comment " + comment);
    return at;
}

}  // namespace

void play(Player& player, std::string commands) {
    std::ranges::replace(commands, ';', '\n');
    run(player, commands);
}

void walk(Player& player, const std::string& name, const std::string& until) {
    walkOn(player, name, "", until);
}

void walkOn(Player& player, const std::string& name, const std::string& from,
            const std::string& until) {
    std::string script = readFile(PELLORAN_SOURCE "/tests/walkthroughs/" + name + ".txt");
    // The end is cut off first, so `from` must stand before `until`, or the second search throws.
    if (!until.empty()) script.resize(findComment(script, until));
    run(player, script.substr(findComment(script, from)));
}

std::chrono::nanoseconds playInRealTime(Player& player, std::chrono::nanoseconds most,
                                        const std::function<bool()>& done) {
    using Clock = std::chrono::steady_clock;
    constexpr auto frame = 16ms;
    std::chrono::nanoseconds longest{};
    for (const auto end = Clock::now() + most; Clock::now() < end && !done();) {
        const auto begun = Clock::now();
        player.wait(frame);
        // Measured before the sleep, so only the work of the frame counts. After a frame longer
        // than 16 ms the sleep returns at once, and the lost time is not made up.
        longest = std::max<std::chrono::nanoseconds>(longest, Clock::now() - begun);
        std::this_thread::sleep_until(begun + frame);
    }
    return longest;
}

bool answers(Player& player, const std::string& name) {
    return std::ranges::any_of(
        player.controls(), [&](const auto& control) { return control.clip->pathEndsWith(name); });
}

void loadAdvert(Player& player) {
    play(player, "tap options; wait 500; tap closeOp; wait 2000");
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(stream), {}};
}

}  // namespace pelloran
