#include "host/web_downloader.h"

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
    WebDownloader downloader({.slowFor = 1s, .lowestSpeed = 100, .longest = 2s});
    const std::pair<Manner, const char*> servers[]{
        {Manner::stall, "sent nothing for 1s"},
        {Manner::drip, "too slow"},
        {Manner::trickle, "timed out after 2"},
    };
    for (const auto& [manner, reason] : servers) {
        SCOPED_TRACE(reason);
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

}  // namespace
}  // namespace pelloran
