#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <vector>

#include "stage/symbol.h"

namespace pelloran {

/// Measures a drawing's artwork beside the game, piece after piece, so that however long its
/// painters take, no frame waits for them. Let go, it stops after the piece in hand.
class Measuring {
public:
    explicit Measuring(std::vector<std::shared_ptr<const Artwork>> artwork);
    Measuring(const Measuring&) = delete;
    Measuring& operator=(const Measuring&) = delete;
    ~Measuring();

    /// Whether every piece is measured. What measuring one threw is thrown here.
    bool done() const;

private:
    struct State {
        std::atomic<bool> abandoned = false;
        std::atomic<bool> done = false;
        std::exception_ptr failure;  // set before `done`
    };

    std::shared_ptr<State> state_;
};

}  // namespace pelloran
