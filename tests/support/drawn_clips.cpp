/*
 * Flattens the tree of placements under a symbol into a list of clips, each with its chain of
 * names, and compares those chains with dotted paths. `drawnClips` walks the tree depth first, and
 * each entry takes over the names and outermost placement of its parent's entry. The entries point
 * into the symbol, which must outlive them.
 */
#include "support/drawn_clips.h"

#include <functional>

namespace pelloran {
namespace {

// `a.b` gives `a` and `b`. Empty text gives one empty part and not none, so it equals the chain of
// a nameless outermost clip.
std::vector<std::string_view> split(std::string_view dotted) {
    std::vector<std::string_view> parts;
    for (std::size_t dot = 0; dot != std::string_view::npos;) {
        dot = dotted.find('.');
        parts.push_back(dotted.substr(0, dot));
        dotted.remove_prefix(dot == std::string_view::npos ? dotted.size() : dot + 1);
    }
    return parts;
}

}  // namespace

std::string DrawnClip::path() const {
    std::string joined;
    for (const std::string& name : names) {
        if (name.empty()) continue;
        joined += (joined.empty() ? "" : ".") + name;
    }
    return joined;
}

bool DrawnClip::pathEndsWith(std::string_view dotted) const {
    const auto parts = split(dotted);
    // Needed before the comparison, which runs from the back over as many names as there are parts
    // and would otherwise leave a shorter chain.
    if (parts.size() > names.size()) return false;
    // Whole names are compared: `b.c` fits the chain a, b, c, but `c` does not fit a clip called
    // `abc`. A nameless clip counts as a link here, although `path` leaves it out.
    return std::equal(parts.rbegin(), parts.rend(), names.rbegin());
}

bool DrawnClip::isAt(std::string_view dotted) const {
    const auto parts = split(dotted);
    return std::ranges::equal(parts, names);
}

std::vector<DrawnClip> drawnClips(const Symbol& symbol) {
    std::vector<DrawnClip> clips;
    const std::function<void(const Symbol&, int)> visit = [&](const Symbol& holder, int parent) {
        for (const Placement& placement : holder.placements) {
            if (!placement.symbol) continue;
            DrawnClip clip{{}, &placement, placement.symbol.get(), parent};
            if (parent >= 0) {
                // This reference is used up before the `push_back` below, which may move the
                // list's storage. For the same reason parents are kept as indices and not as
                // pointers.
                const DrawnClip& above = clips[static_cast<std::size_t>(parent)];
                clip.names = above.names;
                clip.top = above.top;
            }
            clip.names.push_back(placement.name);
            clips.push_back(std::move(clip));
            visit(*placement.symbol, static_cast<int>(clips.size()) - 1);
        }
    };
    visit(symbol, -1);
    return clips;
}

std::vector<std::string> labelsOn(const Symbol& symbol, const Placement& placement) {
    std::vector<std::string> labels;
    for (std::size_t at = 0; at < symbol.labels.size(); ++at) {
        // Frames count from 0 here, in step with the labels, so `symbol` must be the one that
        // holds the placement.
        if (placement.frames[at] && !symbol.labels[at].empty()) labels.push_back(symbol.labels[at]);
    }
    return labels;
}

}  // namespace pelloran
