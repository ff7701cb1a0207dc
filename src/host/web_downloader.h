#pragma once

#include <chrono>

#include "device/downloader.h"

namespace pelloran {

/// When a server is given up on. Even a poor phone link brings the largest package in time.
struct DownloadPatience {
    std::chrono::seconds slowFor{30};  ///< connecting, or below the lowest speed, this long
    long lowestSpeed = 100;            ///< bytes a second
    std::chrono::seconds longest{600};
};

/// Downloads with libcurl, each on a thread of its own.
class WebDownloader final : public Downloader {
public:
    explicit WebDownloader(DownloadPatience patience = {}) : patience_(patience) {}
    std::unique_ptr<Download> start(Request request) override;

private:
    DownloadPatience patience_;
};

}  // namespace pelloran
