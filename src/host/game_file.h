#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace pelloran {

/// A file refused before it is parsed, for a size or a nesting that no file of the game nears.
class RefusedFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The bytes of one of the files that the game reads, or nothing if there is no such file: a
/// regular file of at most 1 MiB. Opening it does not wait, so that a named pipe in its place
/// cannot hold the game up. Throws `RefusedFile` if it is larger, or `std::runtime_error` if it is
/// no regular file or cannot be read.
std::optional<std::string> readGameFile(const std::filesystem::path& file);

}  // namespace pelloran
