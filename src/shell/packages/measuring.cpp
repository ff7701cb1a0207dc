/*
 * One detached thread takes pieces from the front of a queue and has each compute its bounds,
 * while the game adds pieces and asks whether all are done. The queue, the flags and any failure
 * lie in a State that both sides own, so it outlasts whichever ends first; its mutex guards them
 * all.
 */
#include "shell/packages/measuring.h"

#include <thread>

namespace pelloran {

/// The thread is not waited for: a piece in hand may take its painter's whole bound, and the game
/// must not, to leave the level or to end.
Measuring::Measuring(const std::vector<std::shared_ptr<const Artwork>>& artwork)
    : state_(std::make_shared<State>()) {
    state_->pieces.assign(artwork.begin(), artwork.end());
    std::thread([state = state_] { measure(*state); }).detach();
}

Measuring::~Measuring() {
    const std::scoped_lock lock(state_->mutex);
    state_->abandoned = true;
    state_->wakeUp.notify_one();
}

void Measuring::add(const std::shared_ptr<const Artwork>& piece) {
    const std::scoped_lock lock(state_->mutex);
    state_->pieces.emplace_back(piece);
    state_->wakeUp.notify_one();
}

bool Measuring::done() const {
    const std::scoped_lock lock(state_->mutex);
    if (state_->failure) std::rethrow_exception(state_->failure);
    return state_->pieces.empty() && !state_->inHand;
}

void Measuring::measure(State& state) {
    std::unique_lock lock(state.mutex);
    try {
        for (;;) {
            state.wakeUp.wait(lock, [&] { return state.abandoned || !state.pieces.empty(); });
            if (state.abandoned) return;
            const auto piece = state.pieces.front().lock();
            state.pieces.pop_front();
            if (!piece) continue;
            // Set before the lock is released: the piece has already left the queue, and done
            // would otherwise report true while it is still being measured.
            state.inHand = true;
            lock.unlock();
            piece->bounds();
            lock.lock();
            state.inHand = false;
        }
    } catch (...) {
        // An exception from bounds arrives with the lock released. The thread ends here, so later
        // pieces stay unmeasured and done keeps throwing.
        if (!lock.owns_lock()) lock.lock();
        state.failure = std::current_exception();
        state.inHand = false;
    }
}

}  // namespace pelloran
