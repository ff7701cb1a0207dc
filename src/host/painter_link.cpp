/*
 * Moves whole buffers over a socket, waiting in `poll` before each transfer, which itself never
 * blocks. Both directions share one loop that steps past whatever part went, and gives false on an
 * error or once the other end has closed. As the deadline is a point in time, it bounds the buffer
 * as a whole and does not start again with each part.
 */
#include "host/painter_link.h"

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>

namespace pelloran {
namespace {

/// Waits until the socket is ready for `events`, or throws once the deadline has passed.
void await(int socket, short events, std::optional<Deadline> deadline) {
    for (;;) {
        int wait = -1;
        if (deadline) {
            // Rounded up, so that 0.3 ms left becomes a wait of 1 ms; cut to 0, it would throw
            // before the deadline.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(
                *deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) throw PastDeadline{};
            wait = static_cast<int>(left.count());
        }
        pollfd polled{socket, events, 0};
        const int ready = poll(&polled, 1, wait);
        if (ready > 0) return;
        if (ready < 0 && errno != EINTR) return;  // the transfer itself then says why
    }
}

template <class Bytes, class Transfer>
bool transferAll(int socket, Bytes bytes, short events, std::optional<Deadline> deadline,
                 Transfer transfer) {
    while (!bytes.empty()) {
        await(socket, events, deadline);
        const ssize_t done = transfer(socket, bytes.data(), bytes.size());
        // Readiness may be gone by the time of the call, so EAGAIN leads back to the wait, where
        // the deadline is checked again.
        if (done < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (done <= 0) return false;
        bytes = bytes.subspan(static_cast<std::size_t>(done));
    }
    return true;
}

}  // namespace

bool sendAll(int socket, std::span<const std::byte> bytes, std::optional<Deadline> deadline) {
    return transferAll(socket, bytes, POLLOUT, deadline,
                       [](int to, const std::byte* data, std::size_t size) {
                           // A painter that has ended must not end the game with SIGPIPE.
                           return send(to, data, size, MSG_NOSIGNAL | MSG_DONTWAIT);
                       });
}

bool receiveAll(int socket, std::span<std::byte> bytes, std::optional<Deadline> deadline) {
    return transferAll(socket, bytes, POLLIN, deadline,
                       [](int from, std::byte* data, std::size_t size) {
                           return recv(from, data, size, MSG_DONTWAIT);
                       });
}

}  // namespace pelloran
