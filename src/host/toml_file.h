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

/// The text of one of the game's own TOML files, or nothing if there is no such file. Opening it
/// does not wait, so that a named pipe in its place cannot hold up the start. Throws `RefusedFile`,
/// or `std::runtime_error` if it cannot be read.
std::optional<std::string> readTomlFile(const std::filesystem::path& file);

/// How deeply TOML text nests tables and arrays, as far as a scan can tell that knows only what
/// may hide a bracket, a brace, a dot or the end of a line: strings, quoted keys and comments.
std::size_t nestingOf(std::string_view text);

}  // namespace pelloran
