/*
 * Reads the command line, builds the window, the devices and the game, and runs the frame loop
 * until it returns. Failures surface as exceptions, which main() turns into a message and an exit
 * status: 2 for bad arguments or settings, the usual failure status for others.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "game/game.h"
#include "host/confined_painter.h"
#include "host/file_store.h"
#include "host/frame_loop.h"
#include "host/settings_file.h"
#include "host/speaker.h"
#include "host/system.h"
#include "host/web_downloader.h"
#include "levels/levels.h"

using namespace pelloran;

namespace {

constexpr int badUsage = 2;

struct Options {
    bool windowed = false;
    std::string data = userDataDirectory();
    std::string settings;
};

// A file named on the command line is read without a look whether it exists, while the user's own
// file may be missing, which gives the default settings.
Settings settingsFor(const Options& options, Console& console) {
    if (!options.settings.empty()) return readSettings(options.settings, console);
    return std::filesystem::exists(userSettingsFile()) ? readSettings(userSettingsFile(), console)
                                                       : Settings{};
}

void play(const Options& options, Console& console) {
    const Settings settings = settingsFor(options, console);
    Window window(options.windowed ? std::optional(Window::Size{1280, 720}) : std::nullopt);
    FrameLoop loop(window);
    Speaker speaker(resourceDirectory() / "tune.wav", console);
    FileStore store(options.data, console);
    WebDownloader downloader;
    SystemBrowser browser(console);
    SystemWatch watch;

    // Made last, so that it is destroyed first, while the devices handed to it still exist.
    Game game({
        .device = {speaker, store, downloader, browser, console, loop, watch},
        .settings = settings,
        .library = Library(resourceDirectory() / "art",
                           [] { return std::make_shared<ConfinedPainter>(painterProgram()); }),
        .levels = builtInLevels(),
        .random = seededRandom(std::random_device{}()),
    });
    loop.run(game.stage(), game.shell());
}

}  // namespace

int main(int argc, char** argv) {
    // Outside the `try`, since the handlers write to it.
    StandardConsole console;
    Options options;
    CLI::App command("Pelloran, a point-and-click escape game", "pelloran");
    command.set_version_flag("--version", "Pelloran " PELLORAN_VERSION);
    command.add_flag("--windowed", options.windowed,
                     "Play in a window instead of on the full screen");
    command.add_option("--data", options.data, "Where progress is kept")
        ->type_name("DIR")
        ->capture_default_str();
    command
        .add_option("--settings", options.settings,
                    "Settings, in place of " + userSettingsFile().string())
        ->type_name("FILE");
    // The two particular handlers must stay ahead of the one for std::exception, from which
    // ParseError derives. Asking for help or the version also arrives as a ParseError, for which
    // exit() prints the text and returns 0.
    try {
        command.parse(argc, argv);
        play(options, console);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        return command.exit(error) == 0 ? EXIT_SUCCESS : badUsage;
    } catch (const SettingsError& error) {
        console.write(error.what());
        return badUsage;
    } catch (const std::exception& error) {
        console.write(error.what());
        return EXIT_FAILURE;
    }
}
