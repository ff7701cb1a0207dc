#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/game.h"
#include "host/confined_painter.h"
#include "host/web_downloader.h"
#include "levels/levels.h"
#include "playtest/quiet_device.h"
#include "scene/scene.h"

namespace pelloran {

class Offscreen;
class TouchMap;

/// The player could not do, or did not find, what was asked.
class PlayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PlayerOptions {
    /// Plays through the first screens until this level has started; 0 stays on the loading screen.
    int level = 0;
    std::uint64_t seed = 1;
    /// Full-screen adverts only ever load if settings are given.
    std::optional<Settings> settings{};
    /// In place of the quiet device's own.
    Store* store = nullptr;
    Console* console = nullptr;
    LevelClasses levels = builtInLevels();
    /// What paints the drawings of level packages, and within which bounds.
    std::filesystem::path painter = painterProgram();
    PainterBounds painterBounds{};
};

/// Runs the whole game without a window, on virtual time, and touches it only as a finger could.
class Player {
public:
    /// An armed clip, and a point at which a finger reaches it.
    struct Control {
        Clip* clip;
        Point point;
    };

    /// What a play may take.
    struct Budget {
        int inputs;     ///< presses, moves, releases and tilts
        Duration time;  ///< on the game's clock
    };

    explicit Player(const PlayerOptions& options = {});
    virtual ~Player();

    // Doing.

    void press(Point point);
    void move(Point point, int steps = 1);
    void release();
    void touch(Point point);
    /// Fails unless the clip is shown, armed, reachable and large enough for a finger.
    void tap(const std::string& name);
    /// Pages the strip to an item and taps it.
    void select(int item);
    /// From any screen before the playing screen to the moment before the level's button is tapped.
    void goToButtonOf(int level);
    /// Starts the random source over, so that a level is dealt alike whatever was played before.
    void enterLevel(int level);
    void wait(Duration time);
    /// Lets real time pass as well, until a level package has arrived or failed to.
    void awaitDownload();
    void tilt(double x);
    /// From now on, an input or a wait past the budget fails with a PlayError, so that a play
    /// that cannot end ends all the same. An empty one lifts it.
    void limit(std::optional<Budget> budget);

    // Seeing.

    QuietDevice& device() { return device_; }
    Mainclass& shell() const { return game_.shell(); }
    Stage& stage() { return game_.stage(); }
    /// The label of the shell's frame, or its number if it has none.
    std::string screen() const;
    /// None unless a built-in level is being played.
    const Scene* scene() const;
    /// The one clip whose path ends in `name`. Of several, only those shown count, and then only
    /// those armed.
    Clip& clip(const std::string& name);
    /// Topmost first.
    std::vector<Control> controls();
    std::optional<Point> reach(const Clip& clip);
    /// Where `tap` would touch it.
    Point pointOn(const std::string& name);
    void shot(const std::filesystem::path& file);

    /// Everything done since the level was entered, as a script.
    const std::string& transcript() const { return transcript_; }
    /// From now on, each line of the transcript is also written to `journal` at once, so that it
    /// is there even if the game crashes. None stops it.
    void keepJournal(std::ostream* journal);

protected:
    /// The benchmark times these two.
    virtual void deliver(const Callback& input) { input(); }
    virtual void pass(Duration time) { stage().advance(time); }

private:
    void spend(int inputs, Duration time);
    void note(const std::string& line);

    QuietDevice device_;
    WebDownloader downloader_;
    std::uint64_t seed_;
    RandomSource random_;
    Game game_;
    std::unique_ptr<Offscreen> screen_;
    std::string transcript_;
    std::ostream* journal_ = nullptr;
    std::optional<Budget> budget_;
    Budget spent_{};
};

}  // namespace pelloran
