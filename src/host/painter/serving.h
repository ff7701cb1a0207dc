#pragma once

#include <functional>
#include <span>
#include <string>

#include "host/painter_link.h"

namespace pelloran {

/// Does a job, answers it with `answer`, and throws a `Fault` with its reason if it cannot.
using PainterService = std::function<void(const PainterJob& job, const std::string& document)>;

/// Confines the process to what painting needs, then does the game's jobs one at a time until the
/// game closes the socket. Takes the process's arguments, and gives its status.
int serveJobs(int argc, char** argv, const PainterService& serve);

void answer(bool failed, std::span<const std::byte> payload);

}  // namespace pelloran
