#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "drawing/document_painter.h"
#include "host/painter_budget.h"
#include "host/painter_link.h"
#include "host/painter_process.h"

namespace pelloran {

/// What a painter process may spend on one job, how many there are at most, and what they may
/// spend together.
struct PainterBounds {
    std::chrono::milliseconds time{3000};
    std::size_t memory = std::size_t{384} << 20;  ///< that they may map, shared evenly among them
    /// The processor time that a process may take in its life, which it cannot raise: the bound
    /// that holds when the game is not there to keep time. One past half of it is let go.
    std::chrono::seconds cpu{30};
    int processes = 2;
    PainterAllowance allowance{};
};

/// Paints one drawing in painter processes, each of which a job may end without harm to the game.
/// They are kept between jobs, since starting one takes a while. One that goes past its bounds is
/// killed, and the job fails with a reason that names the bound; so does every later job, at
/// once, so that the drawing costs no more time. So does one whose answer is not what was asked:
/// nothing that a painter says is taken in before it is checked.
class ConfinedPainter final : public DocumentPainter {
public:
    ConfinedPainter(std::filesystem::path program, PainterBounds bounds = {});
    ConfinedPainter(const ConfinedPainter&) = delete;
    ConfinedPainter& operator=(const ConfinedPainter&) = delete;
    ~ConfinedPainter() override;

    Rect measure(const std::string& document) const override;
    void paint(const std::string& document, const Pixels& target) const override;
    std::vector<double> anchorMeasures(const std::string& content, const std::string& styles,
                                       std::size_t count) const override;
    void loaded() const override { budget_.play(); }

private:
    class Lease;

    /// Does the job in a process, and fills `result` with what it gives back.
    void run(const PainterJob& job, const std::string& document, std::span<std::byte> result) const;
    /// Takes in the reason that the painter gives for failing the job, and throws it.
    [[noreturn]] void failed(Lease lease, const PainterAnswer& answer, Deadline deadline,
                             std::chrono::nanoseconds before) const;
    /// Charges the job that the process has done since `before`, and gives the process back.
    void settle(Lease lease, std::chrono::nanoseconds before) const;
    Lease take() const;
    void giveBack(Lease lease) const;
    void release(std::unique_ptr<PainterProcess> process) const;
    /// Lets a process whose answer broke off end, and says why it ended.
    std::string ending(PainterProcess& process) const;
    std::string stray(PainterProcess& process) const;
    /// Ends the drawing's painting, for this and every later job.
    [[noreturn]] void overran(const std::string& reason) const;

    std::filesystem::path program_;
    PainterBounds bounds_;
    // First, so that the processes are gone when its thread ends.
    mutable PainterLauncher launcher_;
    mutable std::mutex mutex_;
    mutable std::condition_variable freed_;
    mutable std::vector<std::unique_ptr<PainterProcess>> idle_;
    mutable std::vector<const PainterProcess*> busy_;
    mutable int running_ = 0;  // idle or at work
    mutable std::optional<std::string> overrun_;
    mutable PainterBudget budget_;
};

/// The painter program beside the game's own.
std::filesystem::path painterProgram();

}  // namespace pelloran
