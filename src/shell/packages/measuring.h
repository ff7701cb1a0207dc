#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

#include "stage/symbol.h"

namespace pelloran {

/// Measures artwork beside the game, piece after piece, so that however long its painters take,
/// no frame waits for them. A piece let go before its turn is passed over. Let go itself, it stops
/// after the piece in hand.
class Measuring {
public:
    explicit Measuring(const std::vector<std::shared_ptr<const Artwork>>& artwork = {});
    Measuring(const Measuring&) = delete;
    Measuring& operator=(const Measuring&) = delete;
    ~Measuring();

    /// Measures this piece too, after those handed in before it.
    void add(const std::shared_ptr<const Artwork>& piece);
    /// Whether every piece is measured. What measuring one threw is thrown here.
    bool done() const;

private:
    struct State {
        std::mutex mutex;
        std::condition_variable wakeUp;
        std::deque<std::weak_ptr<const Artwork>> pieces;  // still to be measured
        bool inHand = false;
        bool abandoned = false;
        std::exception_ptr failure;
    };

    static void measure(State& state);

    std::shared_ptr<State> state_;
};

}  // namespace pelloran
