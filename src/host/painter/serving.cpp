/*
 * Runs the painter's end of the socket: the process is confined before it reads anything, then
 * each job and its document go to the service in turn. A `Fault` from the service becomes a failed
 * answer with its reason as payload, and the loop goes on to the next job.
 */
#include "host/painter/serving.h"

#include <unistd.h>

#include <cstdlib>

#include "host/painter/confinement.h"
#include "stage/fault.h"

namespace pelloran {
namespace {

// `spawn` puts the painter's socket at this number, so both must agree.
constexpr int game = 3;

}  // namespace

void answer(bool failed, std::span<const std::byte> payload) {
    const PainterAnswer header{failed ? 1U : 0U, 0, payload.size()};
    if (!sendAll(game, bytesOf(header)) || !sendAll(game, payload)) _exit(EXIT_FAILURE);
}

int serveJobs(int argc, char** argv, const PainterService& serve) {
    const auto arguments = painterArguments(argc, argv);
    if (!arguments || !confine(*arguments, game)) return EXIT_FAILURE;
    for (;;) {
        PainterJob job;
        // Nothing is left to do on the way out, and nothing more may be done.
        if (!receiveAll(game, bytesOf(job))) _exit(EXIT_SUCCESS);
        // For a document of no bytes, `receiveAll` gives true without waiting.
        std::string document(job.documentBytes, '\0');
        if (!receiveAll(game, std::as_writable_bytes(std::span(document)))) _exit(EXIT_FAILURE);
        try {
            serve(job, document);
        } catch (const Fault& error) {
            const std::string reason = error.what();
            answer(true, std::as_bytes(std::span(reason)));
        }
    }
}

}  // namespace pelloran
