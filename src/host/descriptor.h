/*
 * Owns a file descriptor that can be moved but not copied, with -1 for none, and turns errno into
 * exceptions.
 */
#pragma once

#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

namespace pelloran {

/// A file descriptor, closed with the scope.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        // The old descriptor is not closed here but passes to `other`, whose destructor closes it.
        std::swap(number_, other.number_);
        return *this;
    }
    ~Descriptor() {
        if (number_ >= 0) ::close(number_);
    }
    int operator*() const { return number_; }
    bool opened() const { return number_ >= 0; }

private:
    int number_;
};

/// Throws what the last system call failed with.
[[noreturn]] inline void fail(const std::string& what) {
    // Reads errno only now, so nothing that may overwrite it can come after the failed call.
    throw std::system_error(errno, std::generic_category(), what);
}

}  // namespace pelloran
