/*
 * Turns the bytes of a zip archive into named texts without touching the disk, and computes the
 * digest by which such bytes can be checked. One allowance of bytes is passed by reference through
 * the extraction of every entry, so the limit holds for the sum of the files and not for each
 * alone. Any failure throws and gives up the whole result.
 */
#include "shell/packages/archive.h"

#include <fmt/format.h>
#include <openssl/sha.h>
#include <zip.h>

#include <array>
#include <memory>
#include <set>
#include <stdexcept>

namespace pelloran {
namespace {

constexpr zip_int64_t mostFiles = 256;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// The source refers to the caller's bytes without copying them, so they must outlive the archive.
Archive open(std::string_view bytes) {
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr,
                    zip_discard);
    if (archive) return archive;
    // An archive that opens takes the source over; one that fails to open leaves it to be freed
    // here.
    zip_source_free(source);
    throw std::runtime_error("it is not a zip archive");
}

/// Counts what really comes out, since the sizes that an archive declares may be false.
SourceFile extract(zip_t* archive, zip_uint64_t index, std::size_t& allowance) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(
        zip_fopen_index(archive, index, 0), zip_fclose);
    const char* name = zip_get_name(archive, index, 0);
    if (!entry || !name) throw std::runtime_error("the archive is damaged");

    SourceFile file{name, {}};
    std::array<char, 16384> chunk{};
    // A count of 0 is the end of the entry, and a negative one is an error.
    while (const zip_int64_t count = zip_fread(entry.get(), chunk.data(), chunk.size())) {
        if (count < 0) throw std::runtime_error("the archive is damaged");
        const auto size = static_cast<std::size_t>(count);
        // Tested before the text grows. With 20,000 bytes allowed, a first chunk of 16,384 leaves
        // 3,616, and a second of 4,000 throws.
        if (size > allowance) throw std::runtime_error("the archive unpacks to too much");
        allowance -= size;
        file.text.append(chunk.data(), size);
    }
    return file;
}

}  // namespace

std::string sha256(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    // Two digits for each byte, so that 0x0a gives "0a" and the result has 64 digits.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::vector<SourceFile> unpack(std::string_view bytes, std::size_t mostBytes) {
    const Archive archive = open(bytes);
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count > mostFiles) throw std::runtime_error("the archive holds too many files");
    std::vector<SourceFile> files;
    std::set<std::string> names;
    for (zip_int64_t index = 0; index < count; ++index) {
        files.push_back(extract(archive.get(), static_cast<zip_uint64_t>(index), mostBytes));
        // Tools differ on which of two such files they take.
        if (!names.insert(files.back().name).second)
            throw std::runtime_error("the archive holds " + files.back().name + " twice");
    }
    return files;
}

}  // namespace pelloran
