#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "drawing/source_file.h"

namespace pelloran {

/// In lower-case hexadecimal.
std::string sha256(std::string_view bytes);

/// The files of a zip archive, unpacked in memory. Throws if it is none, if two files have the same
/// name, or if together they are larger than `mostBytes`.
std::vector<SourceFile> unpack(std::string_view archive, std::size_t mostBytes);

}  // namespace pelloran
