#include "host/packing.h"

#include <zstd.h>

#include <memory>
#include <stdexcept>

namespace pelloran {
namespace {

constexpr int packingLevel = 1;

struct FreeContext {
    void operator()(ZSTD_CCtx* context) const { ZSTD_freeCCtx(context); }
    void operator()(ZSTD_DCtx* context) const { ZSTD_freeDCtx(context); }
};

// One of each a thread, since making them takes longer than packing a tile.
ZSTD_CCtx* packer() {
    thread_local const std::unique_ptr<ZSTD_CCtx, FreeContext> context(ZSTD_createCCtx());
    return context.get();
}

ZSTD_DCtx* unpacker() {
    thread_local const std::unique_ptr<ZSTD_DCtx, FreeContext> context(ZSTD_createDCtx());
    return context.get();
}

}  // namespace

std::vector<std::byte> pack(std::span<const std::uint32_t> pixels) {
    // Packed into a buffer of the thread's own, so that what is kept is allocated at its size.
    thread_local std::vector<std::byte> room;
    room.resize(ZSTD_compressBound(pixels.size_bytes()));
    const std::size_t size = ZSTD_compressCCtx(packer(), room.data(), room.size(), pixels.data(),
                                               pixels.size_bytes(), packingLevel);
    if (ZSTD_isError(size)) throw std::runtime_error(ZSTD_getErrorName(size));
    return {room.begin(), room.begin() + static_cast<std::ptrdiff_t>(size)};
}

std::vector<std::uint32_t> unpack(std::span<const std::byte> packed, std::size_t count) {
    std::vector<std::uint32_t> pixels(count);
    const std::size_t size =
        ZSTD_decompressDCtx(unpacker(), pixels.data(), count * 4, packed.data(), packed.size());
    if (ZSTD_isError(size) || size != count * 4) throw std::runtime_error("damaged packed pixels");
    return pixels;
}

}  // namespace pelloran
