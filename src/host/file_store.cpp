#include "host/file_store.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <toml++/toml.h>
#include <unistd.h>

#include <fstream>
#include <limits>
#include <sstream>

namespace pelloran {
namespace {

namespace fs = std::filesystem;

void sync(const fs::path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const int failure = descriptor >= 0 && ::fsync(descriptor) == 0 ? 0 : errno;
    if (descriptor >= 0) ::close(descriptor);
    if (failure)
        throw std::system_error(failure, std::generic_category(), "cannot sync " + path.string());
}

void writeChecked(const fs::path& file, const std::string& text) {
    std::ofstream(file) << text;
    std::ostringstream written;
    written << std::ifstream(file).rdbuf();
    if (written.view() != text) throw std::runtime_error("cannot write " + file.string());
    sync(file);
}

}  // namespace

FileStore::FileStore(const fs::path& directory, Console& console)
    : file_(directory / "Pelloran.toml"), console_(console) {
    std::error_code error;
    if (!fs::exists(file_, error)) return;
    try {
        read();
    } catch (const toml::parse_error& failure) {
        setAside(std::string(failure.description()));
    }
}

std::optional<int> FileStore::get(const std::string& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
}

void FileStore::flush() {
    std::string text = "# Pelloran: progress\n";
    for (const auto& [key, value] : values_) {
        std::ostringstream line;
        line << toml::table{{key, value}} << '\n';
        text += line.view();
    }
    const fs::path beside = fs::path(file_) += ".new";
    try {
        if (!mayReplace_) throw std::runtime_error("it could not be read, and is left as it is");
        fs::create_directories(file_.parent_path());
        writeChecked(beside, text);
        fs::rename(beside, file_);
        sync(file_.parent_path());
    } catch (const std::runtime_error& failure) {
        console_.write(
            fmt::format("progress was not saved in {}: {}", file_.string(), failure.what()));
        std::error_code ignored;
        fs::remove(beside, ignored);
    }
}

void FileStore::read() {
    constexpr std::int64_t largest = std::numeric_limits<int>::max();
    const toml::table table = toml::parse_file(file_.string());
    for (const auto& [key, node] : table) {
        const std::int64_t value = node.value_exact<std::int64_t>().value_or(-1);
        if (value >= 0) values_.emplace(key.str(), static_cast<int>(std::min(value, largest)));
        if (value >= 0 && value <= largest) continue;
        console_.write(fmt::format(
            "{}: {} {}", file_.string(), key.str(),
            value < 0 ? "is not a count, and is ignored" : "is too large, and is cut down"));
    }
}

void FileStore::setAside(const std::string& reason) {
    std::error_code error;
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = fmt::format("{}.unreadable{}", file_.string(), number);
    }
    fs::rename(file_, aside, error);
    mayReplace_ = !error;
    console_.write(fmt::format("{} cannot be read ({}), and is {}", file_.string(), reason,
                               error ? "left alone" : "set aside as " + aside.filename().string()));
}

}  // namespace pelloran
