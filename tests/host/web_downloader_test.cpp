#include "host/web_downloader.h"

#include <fcntl.h>
#include <sys/stat.h>

#include "support/scratch.h"

#include "support/content_server.h"

namespace pelloran {
namespace {

using Manner = ContentServer::Manner;
using std::chrono::steady_clock;

/// The reason why it failed, or nothing if it came or was still under way after a while.
std::string failureOf(Download& download) {
    for (const auto began = steady_clock::now(); steady_clock::now() - began < 10s;) {
        try {
            if (download.take()) return {};
        } catch (const std::runtime_error& failure) {
            return failure.what();
        }
        std::this_thread::sleep_for(20ms);
    }
    return {};
}

TEST(WebDownloader, GivesUpOnAServerThatSaysNothingDripsOrNeverEnds) {
    const DownloadPatience hasty{.slowFor = 1s, .lowestSpeed = 100, .longest = 2s};
    // A busy machine can hold the trickling server back for a second, so only the
    // whole time may end that one.
    const DownloadPatience steady{.slowFor = 3s, .lowestSpeed = 100, .longest = 2s};
    const std::tuple<Manner, DownloadPatience, const char*> servers[]{
        {Manner::stall, hasty, "sent nothing for 1s"},
        {Manner::drip, hasty, "too slow"},
        {Manner::trickle, steady, "timed out after 2"},
    };
    for (const auto& [manner, patience, reason] : servers) {
        SCOPED_TRACE(reason);
        WebDownloader downloader(patience);
        const ContentServer server("package", manner);
        const Settings::Packages settings = server.settings().packages;
        const auto download = downloader.start({settings.baseAddress + "games/tarnwick/level11.zip",
                                                8 << 20, settings.extraAuthority});
        const auto began = steady_clock::now();
        EXPECT_THAT(failureOf(*download),
                    testing::AllOf(testing::StartsWith("the server was given up on"),
                                   testing::HasSubstr(reason)));
        EXPECT_LT(steady_clock::now() - began, 4s);
    }
}

/// Should anything wait to read the pipe, as the TLS library would, a writer that comes and goes
/// lets it go on, so that a failing test ends.
void releaseReaders(const std::string& pipe) {
    for (const auto began = steady_clock::now(); steady_clock::now() - began < 1s;
         std::this_thread::sleep_for(10ms)) {
        if (const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK); writer >= 0)
            ::close(writer);
    }
}

/// The TLS library would wait for a named pipe for ever, where no rule of patience reaches.
TEST(WebDownloader, ReadsTheExtraAuthorityAsTheGameReadsItsFiles) {
    const Scratch scratch;
    mkfifo((scratch.path() / "pipe.pem").c_str(), 0666);
    std::filesystem::resize_file(scratch.write("large.pem", ""), (1 << 20) + 1);
    const ContentServer server("package");
    const Settings::Packages settings = server.settings().packages;
    for (const auto& [file, reason] :
         {std::pair{"pipe.pem", "it is not a file"}, {"large.pem", "it is larger than 1 MiB"}}) {
        const std::string named = scratch.path() / file;
        WebDownloader downloader;
        const auto download =
            downloader.start({settings.baseAddress + "games/tarnwick/level11.zip", 8 << 20, named});
        EXPECT_EQ(failureOf(*download), "the extra authority " + named + ": " + reason);
        releaseReaders(named);
    }
}

}  // namespace
}  // namespace pelloran
