#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace pelloran {

/// A download under way in the background. Destroying it abandons it.
class Download {
public:
    virtual ~Download() = default;
    /// The bytes, once, when they have all come. Throws a std::runtime_error if they never will.
    virtual std::optional<std::string> take() = 0;
};

class Downloader {
public:
    struct Request {
        std::string address;
        std::size_t mostBytes;
        std::string extraAuthority;  ///< a file of certificates to trust as well; may be empty
    };

    virtual ~Downloader() = default;
    /// Over TLS only, from a server that proves its name.
    virtual std::unique_ptr<Download> start(Request request) = 0;
};

}  // namespace pelloran
