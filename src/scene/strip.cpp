/*
 * Keeps a paged row of item icons in step with the list of held items. The constructor finds the
 * slots and icons in the drawing. After that, a change to the items, the lifted state, the mark or
 * the page goes through layOut(), which works out afresh what is visible, where it stands, what
 * glows and which arrows answer.
 */
#include "scene/strip.h"

#include <algorithm>

#include "stage/fault.h"
#include "stage/names.h"

namespace pelloran {
namespace {

constexpr double dimmed = 0.5;
/// The next arrow, when it has itself led to a last page that is the third or a later one.
constexpr double dimmedAtFarEnd = 0.58;

}  // namespace

Strip::Strip(Clip& scene, StripStyle style, const std::function<void(int item)>& onPress)
    : scene_(scene), style_(std::move(style)) {
    const Clip& holder = scene[style_.clip];
    for (int slot = 1; slot <= pageSize; ++slot) slots_.push_back(&holder[numbered("pos", slot)]);

    for (const Clip::Layer& layer : holder.layers()) {
        const auto item =
            layer.clip ? numberAfter(style_.iconStem, layer.clip->name()) : std::nullopt;
        if (!item) continue;
        Clip& icon = *layer.clip;
        // The drawn position becomes the offset from whichever slot the icon later gets, so it
        // must be read before layOut() first moves the icon.
        entries_.emplace(*item, Entry{&icon, icon.position()});
        icon.on(Event::press, [onPress, item] { onPress(*item); });
    }
    layOut();
}

bool Strip::holds(int item) const {
    return std::ranges::count(items_, item) != 0;
}

int Strip::itemOf(const Clip& icon) const {
    const auto found =
        std::ranges::find(entries_, &icon, [](const auto& pair) { return pair.second.icon; });
    return found == entries_.end() ? 0 : found->first;
}

void Strip::add(int item) {
    // Tests and sets in one step. A second add() does nothing even after remove(), since only
    // clear() resets everHeld.
    if (std::exchange(entry(item).everHeld, true)) return;
    items_.push_back(item);
    layOut();
}

void Strip::remove(int item) {
    std::erase(items_, item);
    layOut();
}

void Strip::clear() {
    for (auto& [item, entry] : entries_) entry.everHeld = false;
    items_.clear();
    page_ = 0;
    layOut();
}

void Strip::setLifted(int item, bool lifted) {
    entry(item).lifted = lifted;
    layOut();
}

void Strip::mark(int item) {
    // The old glow goes before the new one is set, so marking the same item again leaves it
    // glowing.
    if (marked_) icon(marked_).setGlow(std::nullopt);
    marked_ = item;
    if (marked_) icon(marked_).setGlow(style_.iconGlow);
    layOut();
}

const Strip::Entry& Strip::entry(int item) const {
    const auto found = entries_.find(item);
    if (found != entries_.end()) return found->second;
    throw Fault(scene_[style_.clip].path() + " has no " + numbered(style_.iconStem, item));
}

Strip::Entry& Strip::entry(int item) {
    return const_cast<Entry&>(std::as_const(*this).entry(item));
}

void Strip::layOut() {
    const int first = page_ * pageSize;
    const auto slotOf = [&](int item) -> Clip* {
        // On page 1 `first` is 5, so the item at index 7 gets slot 2, and index 3 gives -2 and no
        // slot. For an item not in the list, find() gives the end, which can look like a free slot
        // on this page; holds() rules that out.
        const auto slot = std::ranges::find(items_, item) - items_.begin() - first;
        return holds(item) && slot >= 0 && slot < pageSize ? slots_[static_cast<std::size_t>(slot)]
                                                           : nullptr;
    };
    for (const auto& [item, entry] : entries_) {
        const Clip* slot = slotOf(item);
        entry.icon->setVisible(slot && !entry.lifted);
        if (!slot) continue;
        entry.icon->setPosition(slot->position() + entry.offset);
        entry.icon->setTouchArea(slot->transform()(slot->bounds()));
    }
    for (Clip* slot : slots_) {
        slot->setGlow(slot == slotOf(marked_) ? std::optional(style_.slotGlow) : std::nullopt);
    }
    setArrow("prev_inv", page_ > 0, -1);
    setArrow("next_inv", std::ssize(items_) > first + pageSize, +1);
}

void Strip::setArrow(const char* name, bool on, int pages) {
    Clip& arrow = scene_[name];
    // An arrow that is already dimmed keeps its alpha, so a later layOut() does not undo the value
    // that turn() chose.
    if (on || arrow.alpha() == 1) arrow.setAlpha(on ? 1 : dimmed);
    if (!on) return arrow.disarm();
    arrow.on(Event::press, [this, pages] { turn(pages); });
}

void Strip::turn(int pages) {
    page_ += pages;
    layOut();
    Clip& next = scene_["next_inv"];
    // Must follow layOut(), which settles whether the arrow is armed.
    if (!next.armed()) next.setAlpha(pages > 0 && page_ >= 2 ? dimmedAtFarEnd : dimmed);
}

}  // namespace pelloran
