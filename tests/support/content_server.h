#pragma once

#include <atomic>
#include <memory>
#include <thread>

#include "drawing/source_file.h"
#include "support/scratch.h"

namespace httplib {
class SSLServer;
}

namespace pelloran {

std::string zipOf(const std::vector<SourceFile>& files);

/// A TLS server on loopback, with a certificate for "localhost" made for the occasion. It answers
/// every level package's path with the same bytes.
class ContentServer {
public:
    /// `drip` sends a byte every 50 ms, `trickle` 2 KiB, for ever.
    enum class Manner { sound, redirect, redirectToHttp, notFound, cutOff, stall, drip, trickle };

    ContentServer(std::string package, Manner manner = Manner::sound);
    ~ContentServer();

    /// Settings under which levels 11 to 18 come from here.
    Settings settings() const;
    int requests() const { return requests_; }
    /// Lets stalled answers go on.
    void resume() { stalling_ = false; }

private:
    Scratch scratch_;
    std::string package_;
    std::unique_ptr<httplib::SSLServer> server_;
    int port_ = 0;
    std::atomic<int> requests_ = 0;
    std::atomic<bool> stalling_;
    std::thread thread_;
};

}  // namespace pelloran
