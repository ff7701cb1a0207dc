#include "host/file_store.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <toml++/toml.h>

#include <limits>
#include <sstream>

#include "host/descriptor.h"
#include "host/toml_file.h"

namespace pelloran {
namespace {

namespace fs = std::filesystem;

void writeWhole(int out, std::string_view text) {
    while (!text.empty()) {
        const ssize_t count = ::write(out, text.data(), text.size());
        if (count < 0 && errno != EINTR) fail("cannot write it");
        if (count > 0) text.remove_prefix(static_cast<std::size_t>(count));
    }
}

void syncDirectory(const fs::path& directory) {
    const Descriptor folder(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.opened() || ::fsync(*folder) != 0) fail("cannot sync " + directory.string());
}

/// What saves that were cut short left beside the file. A save takes far less than a minute, so
/// older ones belong to no copy of the game that is still saving.
void removeLeftovers(const fs::path& file) {
    const std::string stem = file.filename().string() + ".new-";
    const auto then = fs::file_time_type::clock::now() - std::chrono::minutes(1);
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(file.parent_path(), error)) {
        if (entry.path().filename().string().starts_with(stem) && entry.is_regular_file(error) &&
            entry.last_write_time(error) < then) {
            fs::remove(entry.path(), error);
        }
    }
}

/// Puts the text in place of the file in one step, so that every reader, and the file after a
/// crash at any moment, has the old text or the new one. The text goes first into a file of its
/// own that no other copy of the game shares, and that is created anew, never through a link.
void replace(const fs::path& file, const std::string& text) {
    std::string beside = file.string() + ".new-XXXXXX";
    const Descriptor out(::mkostemp(beside.data(), O_CLOEXEC | O_NOFOLLOW));
    if (!out.opened()) fail("cannot create a file beside it");
    try {
        writeWhole(*out, text);
        if (::fsync(*out) != 0) fail("cannot sync it");
        if (::rename(beside.c_str(), file.c_str()) != 0) fail("cannot replace it");
    } catch (const std::runtime_error&) {
        ::unlink(beside.c_str());
        throw;
    }
    syncDirectory(file.parent_path());
}

}  // namespace

FileStore::FileStore(const fs::path& directory, Console& console)
    : file_(directory / "Pelloran.toml"), console_(console) {
    removeLeftovers(file_);
    std::optional<std::string> text;
    try {
        text = readTomlFile(file_);
    } catch (const RefusedFile& refusal) {
        setAside(refusal.what());
        return;
    } catch (const std::runtime_error& failure) {
        // Perhaps only for now: what it holds is kept, and it is not written over.
        mayReplace_ = false;
        console_.write(fmt::format("{} cannot be read ({}), and is left alone", file_.string(),
                                   failure.what()));
        return;
    }
    if (!text) return;
    if (text->empty()) {
        setAside("it is empty");  // saving never leaves it so
        return;
    }
    try {
        read(*text);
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
    try {
        if (!mayReplace_) throw std::runtime_error("it could not be read, and is left as it is");
        fs::create_directories(file_.parent_path());
        replace(file_, text);
    } catch (const std::runtime_error& failure) {
        console_.write(
            fmt::format("progress was not saved in {}: {}", file_.string(), failure.what()));
    }
}

void FileStore::read(const std::string& text) {
    constexpr std::int64_t largest = std::numeric_limits<int>::max();
    const toml::table table = toml::parse(text, file_.string());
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
        aside = fmt::format("{}.damaged{}", file_.string(), number);
    }
    fs::rename(file_, aside, error);
    mayReplace_ = !error;
    console_.write(fmt::format("{} is damaged ({}), and is {}", file_.string(), reason,
                               error ? "left alone" : "set aside as " + aside.filename().string()));
}

}  // namespace pelloran
