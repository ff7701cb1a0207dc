#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "stage/clip.h"

namespace pelloran {

struct StripStyle {
    std::string clip;  ///< holds the slots `pos1` to `pos5`, and an icon for each item
    std::string iconStem;
    Glow iconGlow;
    Glow slotGlow;
};

/// The items that the player holds, in the order of their taking, five to a page.
class Strip {
public:
    static constexpr int pageSize = 5;

    Strip(Clip& scene, StripStyle style, const std::function<void(int item)>& onPress);
    Strip(const Strip&) = delete;
    Strip& operator=(const Strip&) = delete;

    const std::vector<int>& items() const { return items_; }
    bool holds(int item) const;
    bool everHeld(int item) const { return entry(item).everHeld; }
    Clip& icon(int item) const { return *entry(item).icon; }
    /// The item whose icon this is; 0 if it is none.
    int itemOf(const Clip& icon) const;

    /// An item enters at most once.
    void add(int item);
    void remove(int item);
    /// Empties the strip, as if it had never held anything.
    void clear();
    /// A lifted item keeps its slot but is not shown: it is in its panel, or at work.
    void setLifted(int item, bool lifted);
    /// Makes one item and its slot glow; 0 for none.
    void mark(int item);

private:
    struct Entry {
        Clip* icon;
        Point offset;  // from the centre of its slot, as drawn
        bool everHeld = false;
        bool lifted = false;
    };

    const Entry& entry(int item) const;
    Entry& entry(int item);
    void layOut();
    void setArrow(const char* name, bool on, int pages);
    void turn(int pages);

    Clip& scene_;
    StripStyle style_;
    std::vector<Clip*> slots_;
    std::map<int, Entry> entries_;
    std::vector<int> items_;
    int page_ = 0;
    int marked_ = 0;
};

}  // namespace pelloran
