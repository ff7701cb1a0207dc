#pragma once

#include <memory>
#include <string>

#include "device/downloader.h"
#include "stage/clip.h"

namespace pelloran {

class Mainclass;
class Sandbox;

/// One visit to a downloaded level: fetches its package, verifies it and runs it in the container.
/// Whatever fails leaves one line on the console, and the loading indicator where it is.
class Package : public Attachment {
public:
    Package(Clip& container, Mainclass& shell);

    bool downloading() const { return download_ != nullptr; }
    /// For the script, which may only use it while its level is being played.
    Mainclass& shell() const;

private:
    void poll();
    void load(const std::string& bytes);
    void report(const std::string& reason) const;

    Clip& container_;
    Mainclass& shell_;
    std::string digest_;
    std::unique_ptr<Download> download_;
    std::shared_ptr<Sandbox> sandbox_;
    Scheduler::Ticket polling_ = 0;
    bool inPlace_ = false;
};

}  // namespace pelloran
