#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "scene/scene.h"

namespace pelloran {

/// Follows a scene from view to view, and finds what a prop or an object forgot when it is shown
/// again, in its own view or in another that shows it too.
///
/// A prop is a clip with frames of its own that does not loop, nor is a piece of a puzzle, which is
/// built anew unsolved. When it is shown again, it must be on the frame on which it was left, or on
/// a later one: what was done meanwhile may have moved it on. A pick-up object that was shown must
/// be shown again, unless its item has been taken since. It must not outlive the scene. A level
/// that starts over, its flags cleared, may show everything as it was at the start; a prop that is
/// put back on purpose, what it holds as well.
class Revisits {
public:
    /// A prop that the level puts back on purpose, by its name or the end of its path, and the
    /// frames on which it may be found then.
    struct Reset {
        std::string prop;
        std::vector<int> frames;
    };

    Revisits(const Scene& scene, std::vector<Reset> resets);

    /// As "view bg1: `box` was left on frame 5 in view s4, and is on frame 1".
    const std::vector<std::string>& faults() const { return faults_; }

private:
    struct Seen {
        std::string view;
        int frame;
        bool shown;
        std::optional<int> item;  ///< for a pick-up object
    };
    using Clips = std::map<std::string, Seen>;  // by path below the scene

    void arrive();
    std::vector<FlagId> flagsSet() const;
    void note(const std::vector<std::shared_ptr<Clip>>& roots, Clips& seen) const;
    bool isProp(const Clip& clip) const;
    bool isReset(const std::string& path, int frame) const;
    bool putBack(const std::string& path, const Clips& found) const;
    void compare(const Clips& found);
    void report(const std::string& path, const Seen& then, const std::string& left,
                const std::string& now);

    const Scene& scene_;
    std::vector<Reset> resets_;
    std::vector<std::shared_ptr<Clip>> children_;  // of the scene's clip, kept until the next view
    std::string view_;
    Clips left_;                 // as each was last left
    std::vector<FlagId> flags_;  // set at the last arrival
    std::vector<std::string> faults_;
};

}  // namespace pelloran
