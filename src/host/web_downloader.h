#pragma once

#include "device/downloader.h"

namespace pelloran {

/// Downloads with libcurl, each on a thread of its own.
class WebDownloader final : public Downloader {
public:
    std::unique_ptr<Download> start(Request request) override;
};

}  // namespace pelloran
