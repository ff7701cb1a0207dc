/*
 * Turns each line of a script into calls on a Player. The first word picks a handler from a table,
 * and the handler takes its arguments off the front of the same Words, so that anything left
 * afterwards can be reported as a mistake. Handlers signal failure by throwing, and runScript adds
 * the line's number and text on the way out. Only "look" writes to the answers; "expect" is silent
 * unless it fails.
 */
#include "playtest/commands.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <istream>
#include <map>
#include <sstream>

namespace pelloran {
namespace {

/// The words of one line, taken from the front.
class Words {
public:
    // Everything from the first # on is dropped, even in the middle of a word. Without one, find
    // gives npos and the whole line is kept.
    explicit Words(const std::string& line) : stream_(line.substr(0, line.find('#'))) {}

    // Skips blanks before testing for the end, so trailing blanks count as nothing. It therefore
    // moves the stream and cannot be const.
    bool empty() { return (stream_ >> std::ws).eof(); }
    std::string word() {
        std::string next;
        if (!(stream_ >> next)) throw PlayError("a word is missing");
        return next;
    }
    double number() {
        const std::string text = word();
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The second test refuses leftovers, as in "12ms"; the string's closing null makes that
        // read valid. The third is negated so that NaN fails it too, and it keeps values within
        // the range of int for count(), which cuts 2.7 down to 2.
        if (error != std::errc{} || *end != '\0' || !(std::abs(value) < 1e9))
            throw PlayError(text + " is not a number");
        return value;
    }
    int count() { return static_cast<int>(number()); }
    int countOr(int otherwise) { return empty() ? otherwise : count(); }
    // Relies on empty() having skipped the blanks, so that peek sees the first character of the
    // next word.
    bool startsWithName() { return !empty() && std::isalpha(stream_.peek()); }
    // The braces guarantee that x is read before y; arguments in parentheses could be evaluated in
    // either order.
    Point point() { return {number(), number()}; }
    std::string rest() {
        std::string all;
        while (!empty()) all += (all.empty() ? "" : " ") + word();
        return all;
    }

private:
    std::istringstream stream_;
};

const Scene& sceneOf(const Player& player) {
    if (!player.scene()) throw PlayError("no level is being played");
    return *player.scene();
}

void expect(Player& player, Words& words) {
    const std::string what = words.word();
    // Stays empty for "shown" and "hidden", so the comparison at the end then fails if further
    // words follow the clip's name.
    std::string actual;
    if (what == "screen") {
        actual = player.screen();
    } else if (what == "view") {
        actual = sceneOf(player).view();
    } else if (what == "frame") {
        actual = std::to_string(player.clip(words.word()).frame());
    } else if (what == "text") {
        actual = player.clip(words.word()).text();
    } else if (what == "strip") {
        // An empty strip gives an empty text, which is matched by writing nothing after "strip".
        actual = fmt::format("{}", fmt::join(sceneOf(player).strip().items(), " "));
    } else if (what == "shown" || what == "hidden") {
        const Clip& clip = player.clip(words.word());
        if (clip.shown() != (what == "shown")) throw PlayError(clip.path() + " is not " + what);
    } else {
        throw PlayError("cannot expect " + what);
    }
    const std::string expected = words.rest();
    if (actual != expected)
        throw PlayError(fmt::format(R"(the {} is "{}", not "{}")", what, actual, expected));
}

std::string look(Player& player) {
    std::vector<std::string> controls;
    for (const auto& [clip, point] : player.controls()) {
        // Doubled braces are how fmt writes a single literal one, so the answer is a JSON object
        // on one line.
        controls.push_back(fmt::format(R"({{"path":"{}","frame":{},"x":{},"y":{}}})", clip->path(),
                                       clip->frame(), point.x, point.y));
    }
    const Scene* scene = player.scene();
    return fmt::format(R"({{"screen":"{}","view":"{}","strip":[{}],"controls":[{}]}})",
                       player.screen(), scene ? scene->view() : "",
                       fmt::join(scene ? scene->strip().items() : std::vector<int>{}, ","),
                       fmt::join(controls, ","));
}

void tap(Player& player, Words& words) {
    const std::string name = words.word();
    // The name is looked up again for each tap, since the one before may have changed which clip
    // it means. A count of 0 taps nothing.
    for (int times = words.countOr(1); times > 0; --times) player.tap(name);
}

// A named target is simply the centre of the clip's bounds. Unlike "press", it need not be armed
// or uncovered, so a drag can end on any clip that has a name.
void move(Player& player, Words& words) {
    const Point to =
        words.startsWithName() ? player.clip(words.word()).boundsOnStage().centre() : words.point();
    player.move(to, words.countOr(1));
}

void wait(Player& player, Words& words) {
    const double milliseconds = words.number();
    if (milliseconds < 0) throw PlayError("time cannot run backwards");
    player.wait(std::chrono::round<Duration>(milliseconds * 1.0ms));
}

// "look" is not in here because handlers are not given the stream for answers.
const std::map<std::string, void (*)(Player&, Words&)> commands{
    {"tap", tap},
    {"select", [](Player& player, Words& words) { player.select(words.count()); }},
    {"touch", [](Player& player, Words& words) { player.touch(words.point()); }},
    {"press",
     [](Player& player, Words& words) {
         player.press(words.startsWithName() ? player.pointOn(words.word()) : words.point());
     }},
    {"move", move},
    {"release", [](Player& player, Words&) { player.release(); }},
    {"wait", wait},
    {"await", [](Player& player, Words&) { player.awaitDownload(); }},
    {"tilt", [](Player& player, Words& words) { player.tilt(words.number()); }},
    {"back", [](Player& player, Words&) { player.shell().backKey(); }},
    {"background", [](Player& player, Words&) { player.shell().onDeactivate(); }},
    {"foreground", [](Player& player, Words&) { player.shell().onActivate(); }},
    {"expect", expect},
    {"shot", [](Player& player, Words& words) { player.shot(words.word()); }},
};

void runLine(Player& player, Words words, std::ostream& answers) {
    if (words.empty()) return;
    const std::string name = words.word();
    if (name == "look") {
        // The flush lets a program at the other end of a pipe read the answer before it sends its
        // next command.
        answers << look(player) << std::endl;
    } else if (commands.contains(name)) {
        commands.at(name)(player, words);
    } else {
        throw PlayError("unknown command " + name);
    }
    // Checked after the command has run, because only the handler knows how many words it takes.
    if (!words.empty()) throw PlayError("too many words: " + words.rest());
}

}  // namespace

void runScript(Player& player, std::istream& script, std::ostream& answers) {
    std::string line;
    // Blank lines and comments are counted too, so the number matches the one an editor shows.
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            runLine(player, Words(line), answers);
        } catch (const std::runtime_error& error) {
            throw PlayError(fmt::format("line {}: {}: {}", number, line, error.what()));
        }
    }
}

}  // namespace pelloran
