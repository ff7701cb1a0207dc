#include "host/game_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include "host/descriptor.h"

namespace pelloran {
namespace {

/// Far beyond any real store, settings or bundle of authorities: their parsers take time and
/// memory by the byte.
constexpr std::size_t largest = std::size_t{1} << 20;

}  // namespace

std::optional<std::string> readGameFile(const std::filesystem::path& file) {
    const Descriptor in(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!in.opened() && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    if (!in.opened()) fail("cannot open it");
    struct stat status {};
    if (::fstat(*in, &status) != 0) fail("cannot examine it");
    if (!S_ISREG(status.st_mode)) throw std::runtime_error("it is not a file");
    std::string text;
    char block[4096];
    ssize_t count = 0;
    while (text.size() <= largest &&
           ((count = ::read(*in, block, sizeof block)) > 0 || (count < 0 && errno == EINTR))) {
        if (count > 0) text.append(block, static_cast<std::size_t>(count));
    }
    if (count < 0) fail("cannot read it");
    if (text.size() > largest) throw RefusedFile("it is larger than 1 MiB");
    return text;
}

}  // namespace pelloran
