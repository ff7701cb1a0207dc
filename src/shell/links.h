/*
 * Gives each outside page a description for the console and an address from the settings, and
 * sends them all through open().
 */
#pragma once

#include "device/device.h"
#include "device/settings.h"

namespace pelloran {

/// The outside pages that the game opens in the browser.
class Links {
public:
    Links(const Device& device, Settings::Links addresses)
        : browser_(device.browser), console_(device.console), addresses_(std::move(addresses)) {}

    void rateFun() const { open("the game's store page", addresses_.gamePage); }
    void decorefun() const { open("the maker's store page", addresses_.makerPage); }
    void socialFun() const { open("the maker's social page", addresses_.socialPage); }
    void walkFun(int level) const;

private:
    void open(const std::string& page, const std::string& address) const;

    // Held by reference, so the browser and the console must outlive this object; the addresses
    // are its own.
    Browser& browser_;
    Console& console_;
    Settings::Links addresses_;
};

}  // namespace pelloran
