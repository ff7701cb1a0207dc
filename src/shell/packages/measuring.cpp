#include "shell/packages/measuring.h"

#include <thread>

namespace pelloran {

/// The thread is not waited for: a piece in hand may take its painter's whole bound, and the game
/// must not, to leave the level or to end. What it holds it holds alone.
Measuring::Measuring(std::vector<std::shared_ptr<const Artwork>> artwork)
    : state_(std::make_shared<State>()) {
    std::thread([state = state_, artwork = std::move(artwork)] {
        try {
            for (const auto& piece : artwork) {
                if (state->abandoned) break;
                piece->bounds();
            }
        } catch (...) {
            state->failure = std::current_exception();
        }
        state->done = true;
    }).detach();
}

Measuring::~Measuring() {
    state_->abandoned = true;
}

bool Measuring::done() const {
    if (!state_->done) return false;
    if (state_->failure) std::rethrow_exception(state_->failure);
    return true;
}

}  // namespace pelloran
