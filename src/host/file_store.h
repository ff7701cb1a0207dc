#pragma once

#include <filesystem>
#include <map>

#include "device/device.h"

namespace pelloran {

/// The store "Pelloran", as a TOML file that is only ever replaced whole, even while other copies
/// of the game save. Whatever goes wrong with it costs a line on the console, and play goes on.
class FileStore final : public Store {
public:
    FileStore(const std::filesystem::path& directory, Console& console);

    std::optional<int> get(const std::string& key) const override;
    void set(const std::string& key, int value) override { values_[key] = value; }
    void flush() override;

private:
    void read(const std::string& text);
    void setAside(const std::string& reason);

    std::filesystem::path file_;
    Console& console_;
    std::map<std::string, int> values_;
    bool mayReplace_ = true;  // false while a file that could not be read is still in its place
};

}  // namespace pelloran
