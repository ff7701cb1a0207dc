#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "playtest/player.h"

namespace pelloran {

/// Runs playtest commands, one a line or parted by ";". One that fails throws, and fails the test.
void play(Player& player, std::string commands);

/// Plays tests/walkthroughs/NAME.txt: all of it, or up to the comment that begins with `until`.
void walk(Player& player, const std::string& name, const std::string& until = "");

/// Plays the part of a walkthrough from one comment on, to another or to its end.
void walkOn(Player& player, const std::string& name, const std::string& from,
            const std::string& until = "");

/// Lets the game's time pass as the world's does, a frame at a time, for `most` or until `done`.
/// Gives the longest that a frame took, by the world's clock.
std::chrono::nanoseconds playInRealTime(Player& player, std::chrono::nanoseconds most,
                                        const std::function<bool()>& done);

/// Whether a finger can reach the clip; false if there is none of that name.
bool answers(Player& player, const std::string& name);

/// Has a full-screen advert loaded, so that the next request shows it as the clip "interstitial".
/// The player must have been given settings.
void loadAdvert(Player& player);

std::string readFile(const std::filesystem::path& file);

}  // namespace pelloran
