#pragma once

#include <memory>
#include <optional>
#include <string>

#include "device/downloader.h"
#include "drawing/library.h"
#include "drawing/source_file.h"
#include "stage/clip.h"

namespace pelloran {

class Mainclass;
class Measuring;
class Sandbox;

/// One visit to a downloaded level: fetches its package, verifies it and runs it in the container.
/// Its artwork is measured beside the game before the script runs, and the words of its text
/// fields as they are asked for. Whatever fails leaves one line on the console, and the loading
/// indicator where it is.
class Package : public Attachment {
public:
    Package(Clip& container, Mainclass& shell);
    ~Package() override;

    /// Whether it is still being fetched, or its artwork measured.
    bool loading() const { return download_ || measuring_; }
    /// For the script, which may only use it while its level is being played.
    Mainclass& shell() const;

private:
    void poll();
    /// Whether the package has come, and its artwork is measured.
    bool arrived();
    /// Unpacks it, reads its drawing and begins to measure its artwork.
    void receive(const std::string& bytes);
    void begin();
    void report(const std::string& reason) const;

    Clip& container_;
    Mainclass& shell_;
    std::string digest_;
    std::unique_ptr<Download> download_;
    std::optional<Drawing> source_;  ///< while its artwork is measured
    std::shared_ptr<const Symbol> drawing_;
    SourceFile script_;
    std::unique_ptr<Measuring> measuring_;
    std::shared_ptr<Measuring> words_;  ///< that the script gives its text fields, in play
    std::shared_ptr<Sandbox> sandbox_;
    Scheduler::Ticket polling_ = 0;
    bool inPlace_ = false;
};

}  // namespace pelloran
