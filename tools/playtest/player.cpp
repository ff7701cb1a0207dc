/*
 * Plays the game by sending touches, tilts and time to its stage. Each input is first charged to
 * the budget, then noted in the transcript, and only then delivered, so a refused input leaves no
 * line and one that crashes the game is already on record. Taps, paging and entering a level are
 * built from these basic steps, which keeps the transcript a plain script. Names are resolved
 * against the live clips, and points against a touch map built anew for each question, since any
 * input may change the picture.
 */
#include "playtest/player.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <thread>

#include "host/offscreen.h"
#include "host/system.h"
#include "shell/packages/package.h"
#include "stage/names.h"
#include "stage/touch_map.h"

namespace pelloran {
namespace {

constexpr double fingerSize = 72;

Mainclass::Setup setupFor(QuietDevice& device, Downloader& downloader, const RandomSource& random,
                          const PlayerOptions& options) {
    // The quiet device fills each role for which the options bring no store or console of their
    // own.
    return {
        .device = {device, options.store ? *options.store : device, downloader, device,
                   options.console ? *options.console : device, device, device},
        .settings = options.settings.value_or(Settings{}),
        .library = Library(resourceDirectory() / "art",
                           [program = options.painter, bounds = options.painterBounds] {
                               // Program and bounds are captured by value, so this can still be
                               // called after the options are gone.
                               return std::make_shared<ConfinedPainter>(program, bounds);
                           }),
        .levels = options.levels,
        .random = [&random] { return random(); },
    };
}

/// Tries the middle of a region first, and then a grid over it from the inside out.
std::optional<Point> pointIn(const TouchMap& map, const TouchMap::Region& region) {
    // The outer loop goes down and the inner one across, so the whole middle row is tried before
    // any other. For a box at x 100 that is 90 wide, the shares 0.5 and 0.38 give x 145 and 134.
    static constexpr double shares[]{0.5, 0.38, 0.62, 0.26, 0.74, 0.14, 0.86, 0.04, 0.96};
    const Rect& box = region.box;
    for (const double down : shares) {
        for (const double across : shares) {
            const Point point{std::floor(box.x + box.width * across),
                              std::floor(box.y + box.height * down)};
            // The map answers with the clip that a touch there would hit, so points where another
            // clip lies on top are passed over.
            if (map.at(point) == region.clip) return point;
        }
    }
    return std::nullopt;
}

// Compares addresses, not names. The result points into the map and is valid only as long as the
// map is.
const TouchMap::Region* regionOf(const TouchMap& map, const Clip& clip) {
    const auto found = std::ranges::find(map.regions(), &clip, &TouchMap::Region::clip);
    return found == map.regions().end() ? nullptr : &*found;
}

// If no clip passes the test, the list stays as it is, so a list with clips in it never becomes
// empty here.
void preferThose(std::vector<Clip*>& clips, bool (Clip::*that)() const) {
    if (std::ranges::any_of(clips, that)) std::erase_if(clips, std::not_fn(that));
}

}  // namespace

// The game is set up with references to the device, the downloader and the random source, so those
// members must stay declared before it.
Player::Player(const PlayerOptions& options)
    : seed_(options.seed),
      random_(seededRandom(seed_)),
      game_(setupFor(device_, downloader_, random_, options), options.settings.has_value()) {
    if (options.level) enterLevel(options.level);
}

// Defined here because the header only declares Offscreen, and destroying the unique_ptr needs the
// full type.
Player::~Player() = default;

void Player::press(Point point) {
    spend(1, {});
    note(fmt::format("press {} {}\n", point.x, point.y));
    deliver([&] { stage().press(point); });
}

void Player::move(Point point, int steps) {
    spend(steps, {});
    note(fmt::format("move {} {} {}\n", point.x, point.y, steps));
    // Read once, because each delivered step moves the pointer. From x 100 to 200 in 4 steps, the
    // finger goes to 125, 150, 175 and 200.
    const Point from = stage().pointer();
    for (int step = 1; step <= steps; ++step) {
        deliver([&] { stage().move(from + (point - from) * (1.0 * step / steps)); });
    }
}

void Player::release() {
    spend(1, {});
    note("release\n");
    deliver([&] { stage().release(stage().pointer()); });
}

void Player::touch(Point point) {
    press(point);
    release();
}

void Player::tap(const std::string& name) {
    touch(pointOn(name));
}

void Player::select(int item) {
    if (!scene() || !scene()->strip().holds(item))
        throw PlayError(numbered("the strip lacks item ", item));
    const Clip& icon = scene()->strip().icon(item);
    // Pages back as far as needed, then forward. Each loop ends when the icon shows or the arrow
    // can no longer be reached; if the icon is still hidden after both, the final tap fails.
    for (const char* arrow : {"prev_inv", "next_inv"}) {
        while (!icon.shown() && reach(clip(arrow))) tap(arrow);
    }
    tap(icon.path());
}

void Player::goToButtonOf(int level) {
    while (shell().clip().frame() < 3) wait(100ms);
    if (screen() == "playPage") tap("play_btn");
    // Asks for the screen again, as the tap above may just have led to this one.
    if (screen() == "escapepage") tap("nextbtnn");
    const Clip& button = clip(numbered("levl", level));
    const Rect window = clip("coml").boundsOnStage();
    // The button's bounds are measured afresh each round, and the second of waiting gives the row
    // time to move before that.
    while (!window.contains(button.boundsOnStage().centre())) {
        tap(button.boundsOnStage().x < window.x ? "nextlevel" : "prevlevel");
        wait(1s);
    }
}

void Player::enterLevel(int level) {
    goToButtonOf(level);
    // Comes after the way through the menus, which may have drawn random numbers. The game holds a
    // reference to this member, so the new sequence reaches it.
    random_ = seededRandom(seed_);
    tap(numbered("levl", level));
    wait(110ms);  // the scene is built after 10 ms, and its clock starts at most 100 ms later
    // The steps up to here are left out, since entering the level with the same options repeats
    // them.
    transcript_.clear();
}

void Player::wait(Duration time) {
    spend(0, time);
    // Written as a plain number of milliseconds, the form that the "wait" command reads: one
    // second becomes "wait 1000".
    note(fmt::format("wait {}\n", time / 1.0ms));
    pass(time);
}

void Player::awaitDownload() {
    const auto downloading = [this] {
        const Clip* container = shell().clip().find("cont_mc");
        const Package* package = container ? container->attached<Package>() : nullptr;
        return package && package->loading();
    };
    // The download takes real time, but the game only notices its progress when its own clock
    // advances, so both move on by 17 ms a round. The first wait comes before the first check, to
    // let loading begin.
    for (wait(10ms); downloading(); wait(17ms)) std::this_thread::sleep_for(17ms);
}

void Player::tilt(double x) {
    spend(1, {});
    note(fmt::format("tilt {}\n", x));
    deliver([&] { stage().tilt(x); });
}

void Player::keepJournal(std::ostream* journal) {
    journal_ = journal;
}

void Player::note(const std::string& line) {
    transcript_ += line;
    if (journal_) *journal_ << line << std::flush;
}

void Player::limit(std::optional<Budget> budget) {
    budget_ = budget;
    // Counting starts over with each new budget, so earlier inputs and waits are not charged to
    // it.
    spent_ = {};
}

void Player::spend(int inputs, Duration time) {
    if (!budget_) return;
    spent_.inputs += inputs;
    spent_.time += time;
    // Reaching the budget exactly is allowed: with 100 inputs, the 100th goes through and the
    // 101st throws.
    if (spent_.inputs <= budget_->inputs && spent_.time <= budget_->time) return;
    const std::string where =
        scene() ? "the view " + std::string(scene()->view()) : "the screen " + screen();
    if (spent_.inputs > budget_->inputs)
        throw PlayError(fmt::format("no end after {} inputs, in {}", budget_->inputs, where));
    throw PlayError(fmt::format("no end after {} minutes on the game's clock, in {}",
                                budget_->time / 1min, where));
}

std::string Player::screen() const {
    const Clip& clip = shell().clip();
    return clip.label().empty() ? std::to_string(clip.frame()) : std::string(clip.label());
}

const Scene* Player::scene() const {
    const Clip* clip = shell().bgClip();
    return clip ? clip->attached<Scene>() : nullptr;
}

Clip& Player::clip(const std::string& name) {
    std::vector<Clip*> found;
    stage().root().forEach([&](Clip& candidate) {
        if (candidate.pathEndsWith(name)) found.push_back(&candidate);
    });
    // Shown comes before armed, so a hidden armed clip cannot win over a visible one. Of three
    // matches with two shown and one of those armed, that one is left. If none is shown, hidden
    // ones stay, which lets a script expect a clip to be hidden.
    preferThose(found, &Clip::shown);
    preferThose(found, &Clip::armed);
    if (found.empty()) throw PlayError("there is no " + name);
    if (found.size() > 1)
        throw PlayError(
            fmt::format("{} could be {} or {}", name, found[0]->path(), found[1]->path()));
    return *found[0];
}

std::vector<Player::Control> Player::controls() {
    const TouchMap map(stage().root());
    std::vector<Control> all;
    for (auto region = map.regions().rbegin(); region != map.regions().rend(); ++region) {
        if (!region->clip->armed()) continue;
        // A control with no free point on the grid is left out, since a finger could not get at
        // it.
        if (const auto point = pointIn(map, *region)) all.push_back({region->clip, *point});
    }
    return all;
}

// Answers with nothing where pointOn would throw, and does not ask for a finger's size.
std::optional<Point> Player::reach(const Clip& clip) {
    const TouchMap map(stage().root());
    const TouchMap::Region* region = regionOf(map, clip);
    return region && clip.armed() ? pointIn(map, *region) : std::nullopt;
}

Point Player::pointOn(const std::string& name) {
    const Clip& control = clip(name);
    // Builds the error but leaves the throw to the caller. The checks below run in order, so the
    // message names the first obstacle.
    const auto fail = [&](const std::string& reason) {
        return PlayError(control.path() + " is " + reason);
    };
    if (!control.shown()) throw fail("hidden");
    if (!control.armed()) throw fail("not armed");
    const TouchMap map(stage().root());
    const TouchMap::Region* region = regionOf(map, control);
    if (!region) throw fail("off the screen");
    const Rect& box = region->box;
    // The small allowance keeps rounding in the bounds from failing a control of exactly the
    // smallest size.
    if (std::min(box.width, box.height) < fingerSize - 0.01)
        throw fail(fmt::format("only {:.0f} x {:.0f}", box.width, box.height));
    const auto point = pointIn(map, *region);
    // Used only for the message: it names what lies over the middle, if anything there takes
    // touches.
    const Clip* cover = map.at(box.centre());
    if (!point) throw fail("covered by " + (cover ? cover->path() : "something"));
    return *point;
}

void Player::shot(const std::filesystem::path& file) {
    // Made for the first picture and kept for later ones, so plays without shots never create it.
    if (!screen_) screen_ = std::make_unique<Offscreen>(1280, 720);
    writePng(screen_->picture(stage().root()), file);
}

}  // namespace pelloran
