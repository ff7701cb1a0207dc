#pragma once

#include <filesystem>
#include <stdexcept>

#include "device/settings.h"

namespace pelloran {

/// Tells the file, the line and the reason.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

Settings readSettings(const std::filesystem::path& file);

}  // namespace pelloran
