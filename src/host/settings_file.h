#pragma once

#include <filesystem>
#include <stdexcept>

#include "device/device.h"
#include "device/settings.h"

namespace pelloran {

/// Tells the file, the line and the reason.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws `SettingsError` for a mistake in the file. One far too large or deeply nested to be
/// anyone's settings is not read at all: the console says so, and the defaults hold.
Settings readSettings(const std::filesystem::path& file, Console& console);

}  // namespace pelloran
