/*
 * Reads the options, builds a Player from them, and either plays a level at random or runs
 * commands from a file or standard input. The console and the store belong to main and are lent to
 * the player by pointer, so they must outlive it. Exceptions from either kind of play end up in
 * main, which turns them into an exit status.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "host/file_store.h"
#include "host/settings_file.h"
#include "host/system.h"
#include "playtest/commands.h"
#include "playtest/random_player.h"

using namespace pelloran;

namespace {

int runRandomPlayer(const PlayerOptions& options) {
    // Declared outside the try block so that the handler can still read its transcript.
    Player player(options);
    try {
        const int moves = playAtRandom(player, options.seed);
        std::cout << "level " << options.level << " finished in " << moves << " moves\n";
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // The lines around the transcript start with #, which the script reader drops, so the
        // output can be run again as a script with the options in its first line.
        std::cout << "# playtest --level " << options.level << " --seed " << options.seed << '\n'
                  << player.transcript() << "# " << error.what() << '\n';
        throw;
    }
}

int runCommands(const PlayerOptions& options, const std::string& script) {
    Player player(options);
    // Levels past the built-in ones arrive as packages, so the script must not start before the
    // download has ended.
    if (options.level > builtInLevelCount) player.awaitDownload();
    std::ifstream file(script);
    runScript(player, script.empty() ? std::cin : file, std::cout);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    StandardConsole console;
    PlayerOptions options{.console = &console};
    std::string data;
    std::string settings;
    std::string script;
    CLI::App command("Plays Pelloran without a window; docs/playtest.md has the commands",
                     "playtest");
    auto* level = command.add_option("--level", options.level, "Start in this level")
                      ->check(CLI::Range(1, levelCount));
    command.add_option("--seed", options.seed, "The game's random seed");
    command.add_option("--data", data, "Keep progress in this directory");
    command.add_option("--settings", settings, "Read these settings, and let adverts load");
    // Shares its variable with --seed, so the number given here seeds both the game and the random
    // moves.
    auto* random =
        command.add_option("--random-player", options.seed, "Play at random from this seed")
            ->needs(level);
    command.add_option("script", script, "Commands, in place of standard input")
        ->check(CLI::ExistingFile)
        ->excludes(random);
    CLI11_PARSE(command, argc, argv);

    try {
        std::optional<FileStore> store;
        if (!data.empty()) options.store = &store.emplace(data, console);
        if (!settings.empty()) options.settings = readSettings(settings, console);
        // The option tests true once it was given, whatever its value, so a seed of 0 also plays
        // at random.
        return *random ? runRandomPlayer(options) : runCommands(options, script);
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return dynamic_cast<const SettingsError*>(&error) ? 2 : EXIT_FAILURE;
    }
}
