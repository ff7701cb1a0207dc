#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace pelloran {

// What the game and a painter process say to each other over a socket. The game sends a job
// followed by its document; the painter answers with an answer followed by its payload: the
// pixels, the measure or the measures of anchored words, or the reason that it failed.

struct PainterJob {
    /// To place anchored words, the document is the style rules followed by the content.
    enum class Kind : std::uint32_t { measure, paint, anchor };
    Kind kind = Kind::measure;
    std::int32_t width = 0;  ///< of the pixels to paint
    std::int32_t height = 0;
    std::uint32_t stylesBytes = 0;  ///< of the document, to place anchored words
    std::uint64_t documentBytes = 0;
};

struct PainterAnswer {
    std::uint32_t failed = 0;
    std::uint32_t unused = 0;
    std::uint64_t payloadBytes = 0;
};

/// What a painter ends with when it is refused memory.
constexpr int painterOutOfMemory = 3;

/// Whether a painter is held to its memory. The address sanitizer's allocator must see every
/// allocation, and its shadow alone maps more than any bound, so a painter built with it is not.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool painterMemoryIsBounded = false;
#else
constexpr bool painterMemoryIsBounded = true;
#endif

using Deadline = std::chrono::steady_clock::time_point;

/// Sends or receives all of `bytes`, waiting until `deadline` at most, if there is one. Returns
/// whether all went; throws `PastDeadline` if time ran out.
bool sendAll(int socket, std::span<const std::byte> bytes,
             std::optional<Deadline> deadline = std::nullopt);
bool receiveAll(int socket, std::span<std::byte> bytes,
                std::optional<Deadline> deadline = std::nullopt);

struct PastDeadline {};

template <class Message>
std::span<const std::byte> bytesOf(const Message& message) {
    return std::as_bytes(std::span(&message, 1));
}

template <class Message>
std::span<std::byte> bytesOf(Message& message) {
    return std::as_writable_bytes(std::span(&message, 1));
}

}  // namespace pelloran
