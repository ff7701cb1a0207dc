#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <optional>

namespace pelloran {

/// What the game starts a painter with: `memory cpu game`.
struct PainterArguments {
    rlim_t memory = 0;  ///< bytes that it may map
    rlim_t cpu = 0;     ///< seconds of processor time that it may take in its life
    pid_t game = 0;
};

std::optional<PainterArguments> painterArguments(int argc, char** argv);

/// Leaves this process only what painting needs: it dies with the game, is held to its bounds,
/// keeps only the socket to the game, gains no privileges, and makes only the system calls that
/// painting makes. Whether all of that is in place.
bool confine(const PainterArguments& arguments, int socket);

}  // namespace pelloran
