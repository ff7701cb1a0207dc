#pragma once

#include <filesystem>
#include <string_view>

#include "device/device.h"

namespace pelloran {

/// Standard error.
class StandardConsole final : public Console {
public:
    void write(const std::string& line) override;
};

/// The device's browser, for web addresses only.
class SystemBrowser final : public Browser {
public:
    explicit SystemBrowser(Console& console) : console_(console) {}
    void open(const std::string& address) override;

private:
    Console& console_;
};

/// The system's steady clock.
class SystemWatch final : public Watch {
public:
    std::chrono::nanoseconds now() override;
};

/// http or https, with no blank or control character.
bool isWebAddress(std::string_view address);

/// Where the running program is, with the programs that it runs.
std::filesystem::path programDirectory();
/// Holds the art folder and the tune, in a build and in an installation alike.
std::filesystem::path resourceDirectory();
std::filesystem::path userDataDirectory();
std::filesystem::path userSettingsFile();

}  // namespace pelloran
