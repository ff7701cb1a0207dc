#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace pelloran {

/// Pixels packed without loss, quickly rather than tightly: a painting kept a while without being
/// shown takes a small part of the memory, and is unpacked far faster than it is painted.
std::vector<std::byte> pack(std::span<const std::uint32_t> pixels);
/// `count` is how many pixels were packed.
std::vector<std::uint32_t> unpack(std::span<const std::byte> packed, std::size_t count);

}  // namespace pelloran
