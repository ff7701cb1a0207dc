#pragma once

#include <string_view>

#include "host/game_file.h"

namespace pelloran {

/// The text of one of the game's own TOML files, read as `readGameFile` reads, which also refuses
/// one that nests too deeply.
std::optional<std::string> readTomlFile(const std::filesystem::path& file);

/// How deeply TOML text nests tables and arrays, as far as a scan can tell that knows only what
/// may hide a bracket, a brace, a dot or the end of a line: strings, quoted keys and comments.
std::size_t nestingOf(std::string_view text);

}  // namespace pelloran
