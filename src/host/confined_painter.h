#pragma once

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "drawing/document_painter.h"
#include "host/painter_budget.h"
#include "host/painter_link.h"

namespace pelloran {

/// What a painter process may spend on one job, how many there are at most, and what they may
/// spend together.
struct PainterBounds {
    std::chrono::milliseconds time{3000};
    std::size_t memory = std::size_t{384} << 20;  ///< that they may map, shared evenly among them
    int processes = 2;
    PainterAllowance allowance{};
};

/// Paints one drawing in painter processes, each of which a job may end without harm to the game.
/// They are kept between jobs, since starting one takes a while. One that goes past its bounds is
/// killed, and the job fails with a reason that names the bound; so does every later job, at
/// once, so that the drawing costs no more time.
class ConfinedPainter final : public DocumentPainter {
public:
    ConfinedPainter(std::filesystem::path program, PainterBounds bounds = {});
    ConfinedPainter(const ConfinedPainter&) = delete;
    ConfinedPainter& operator=(const ConfinedPainter&) = delete;
    ~ConfinedPainter() override;

    Rect measure(const std::string& document) const override;
    void paint(const std::string& document, const Pixels& target) const override;
    void loaded() const override { budget_.play(); }

private:
    struct Process {
        pid_t id;
        int socket;
    };

    /// Does the job in a process, and fills `result` with what it gives back.
    void run(const PainterJob& job, const std::string& document, std::span<std::byte> result) const;
    /// Charges the job that the process has done since `before`, and gives the process back.
    void settle(Process process, std::optional<std::chrono::nanoseconds> before) const;
    Process take() const;
    Process start() const;
    void giveBack(Process process) const;
    /// Waits for a process that is ending or was killed, and says why it ended.
    std::string reap(Process process) const;
    /// Ends the drawing's painting, for this and every later job.
    [[noreturn]] void overran(const std::string& reason) const;

    std::filesystem::path program_;
    PainterBounds bounds_;
    mutable std::mutex mutex_;
    mutable std::condition_variable freed_;
    mutable std::vector<Process> idle_;
    mutable std::vector<pid_t> busy_;
    mutable int running_ = 0;  // idle or at work
    mutable std::optional<std::string> overrun_;
    mutable PainterBudget budget_;
};

/// The painter program beside the game's own.
std::filesystem::path painterProgram();

}  // namespace pelloran
