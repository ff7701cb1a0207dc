#pragma once

#include "stage/clip.h"

namespace pelloran {

/// Paces the loading screen. All of the program is there from the start, so the count never waits.
class PreloaderClass : public Attachment {
public:
    PreloaderClass(Clip& clip, Callback done) {
        counting_ = clip.eachFrame([this, &clip, done = std::move(done)] {
            if (++loadedval_ < 100) return;
            clip.cancel(counting_);
            clip.after(1s, done);
        });
    }

private:
    int loadedval_ = 0;  // per cent
    Scheduler::Ticket counting_;
};

}  // namespace pelloran
