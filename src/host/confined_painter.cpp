#include "host/confined_painter.h"

#include <fmt/core.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "drawing/pixels.h"
#include "host/system.h"
#include "stage/fault.h"

namespace pelloran {
namespace {

constexpr int megabyte = 1 << 20;
/// Longer than any reason that the library gives.
constexpr std::size_t longestReason = 4096;
/// Enough for a process whose socket has closed to end by itself, and so to say why.
constexpr std::chrono::milliseconds endingGrace{500};

/// The reason goes to the console as it is: nothing in it may steer the terminal.
std::string printable(std::string text) {
    for (char& letter : text) {
        if (letter < ' ' || letter > '~') letter = '?';
    }
    return text;
}

}  // namespace

/// A process at work on a job. Let go without being given back, it is killed and reaped.
class ConfinedPainter::Lease {
public:
    explicit Lease(const ConfinedPainter& owner) : owner_(&owner) {}
    Lease(Lease&&) noexcept = default;
    Lease& operator=(Lease&&) = delete;
    ~Lease() {
        if (process) owner_->release(std::move(process));
    }

    std::unique_ptr<PainterProcess> process;

private:
    const ConfinedPainter* owner_;
};

ConfinedPainter::ConfinedPainter(std::filesystem::path program, PainterBounds bounds)
    : program_(std::move(program)), bounds_(bounds), budget_(bounds.allowance) {}

// Jobs hold their processes while they run, and so none is at work now.
ConfinedPainter::~ConfinedPainter() = default;

Rect ConfinedPainter::measure(const std::string& document) const {
    Rect measured;
    run({PainterJob::Kind::measure, 0, 0, 0, document.size()}, document, bytesOf(measured));
    return measured;
}

void ConfinedPainter::paint(const std::string& document, const Pixels& target) const {
    run({PainterJob::Kind::paint, target.width, target.height, 0, document.size()}, document,
        std::as_writable_bytes(std::span(target.begin(), target.end())));
}

std::vector<double> ConfinedPainter::anchorMeasures(const std::string& content,
                                                    const std::string& styles,
                                                    std::size_t count) const {
    std::vector<double> measures(count);
    const std::string document = styles + content;
    run({PainterJob::Kind::anchor, 0, 0, static_cast<std::uint32_t>(styles.size()),
         document.size()},
        document, std::as_writable_bytes(std::span(measures)));
    return measures;
}

void ConfinedPainter::run(const PainterJob& job, const std::string& document,
                          std::span<std::byte> result) const {
    Lease lease = take();
    PainterProcess& process = *lease.process;
    const std::chrono::nanoseconds before = process.cpuTime();
    const Deadline deadline = std::chrono::steady_clock::now() + bounds_.time;
    try {
        PainterAnswer answer;
        const bool answered =
            sendAll(process.socket(), bytesOf(job), deadline) &&
            sendAll(process.socket(), std::as_bytes(std::span(document)), deadline) &&
            receiveAll(process.socket(), bytesOf(answer), deadline);
        if (!answered) overran(ending(process));
        if (answer.failed) failed(std::move(lease), answer, deadline, before);
        // Checked before anything is taken in, so that no size that it sends is trusted.
        if (answer.payloadBytes != result.size()) overran(stray(process));
        if (!receiveAll(process.socket(), result, deadline)) overran(ending(process));
    } catch (const PastDeadline&) {
        overran(fmt::format("painting it takes longer than {} ms", bounds_.time.count()));
    }
    settle(std::move(lease), before);
}

void ConfinedPainter::failed(Lease lease, const PainterAnswer& answer, Deadline deadline,
                             std::chrono::nanoseconds before) const {
    PainterProcess& process = *lease.process;
    if (answer.payloadBytes > longestReason) overran(stray(process));
    std::string reason(answer.payloadBytes, '\0');
    if (!receiveAll(process.socket(), std::as_writable_bytes(std::span(reason)), deadline))
        overran(ending(process));
    settle(std::move(lease), before);
    throw Fault(printable(reason));
}

/// The package's budget is charged with what the job took, whatever its end, once the process is
/// back, so that a stop for it finds no job of its own to end.
void ConfinedPainter::settle(Lease lease, std::chrono::nanoseconds before) const {
    const auto past = budget_.charge(lease.process->cpuTime() - before);
    giveBack(std::move(lease));
    if (past) overran(*past);
}

/// The other jobs end too, and with the same reason: the first to be heard is the one said.
void ConfinedPainter::overran(const std::string& reason) const {
    const std::scoped_lock lock(mutex_);
    if (!overrun_) overrun_ = reason;
    for (const PainterProcess* process : busy_) process->kill();
    freed_.notify_all();
    throw Fault(*overrun_);
}

ConfinedPainter::Lease ConfinedPainter::take() const {
    std::unique_lock lock(mutex_);
    freed_.wait(lock,
                [this] { return overrun_ || !idle_.empty() || running_ < bounds_.processes; });
    if (overrun_) throw Fault(*overrun_);
    Lease lease(*this);
    if (!idle_.empty()) {
        lease.process = std::move(idle_.back());
        idle_.pop_back();
    } else {
        ++running_;
        lock.unlock();
        try {
            lease.process = launcher_.launch(
                program_,
                {std::to_string(bounds_.memory / static_cast<std::size_t>(bounds_.processes)),
                 std::to_string(bounds_.cpu.count()), std::to_string(getpid())});
        } catch (...) {
            lock.lock();
            --running_;
            freed_.notify_one();
            throw;
        }
        lock.lock();
        // An overrun while it started did not know of it, and so did not kill it.
        if (overrun_) {
            const std::string reason = *overrun_;
            lock.unlock();
            throw Fault(reason);
        }
    }
    busy_.push_back(lease.process.get());
    return lease;
}

void ConfinedPainter::giveBack(Lease lease) const {
    const std::scoped_lock lock(mutex_);
    std::erase(busy_, lease.process.get());
    // Let go while another job surely fits in what is left of its processor time.
    if (lease.process->cpuTime() * 2 > bounds_.cpu) return;
    idle_.push_back(std::move(lease.process));
    freed_.notify_one();
}

void ConfinedPainter::release(std::unique_ptr<PainterProcess> process) const {
    {
        const std::scoped_lock lock(mutex_);
        std::erase(busy_, process.get());
    }
    process.reset();
    {
        const std::scoped_lock lock(mutex_);
        --running_;
    }
    freed_.notify_one();
}

std::string ConfinedPainter::ending(PainterProcess& process) const {
    const std::optional<int> ended = process.end(endingGrace);
    if (!ended) return "the painter broke off its answer";
    const int status = *ended;
    if (WIFEXITED(status) && WEXITSTATUS(status) == painterOutOfMemory)
        return fmt::format("painting it needs more than {} MB", bounds_.memory / megabyte);
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        const char* name = sigabbrev_np(signal);
        return fmt::format("the painter ended on signal {} (SIG{})", signal, name ? name : "?");
    }
    return fmt::format("the painter ended with status {}", WEXITSTATUS(status));
}

std::string ConfinedPainter::stray(PainterProcess& process) const {
    process.end(std::chrono::milliseconds(0));
    return "the painter answered what was not asked";
}

std::filesystem::path painterProgram() {
    return programDirectory() / "pelloran-painter";
}

}  // namespace pelloran
