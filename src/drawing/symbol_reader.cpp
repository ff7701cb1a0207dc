/*
 * Builds stage symbols out of SVG elements, descending from the element that is asked for and
 * filling a list of placements in document order. A clip is read into a symbol of its own, while
 * unnamed groups dissolve into the symbol around them and hand down their transform, frames and
 * paint as a context. Plain siblings are gathered into single pieces of artwork, whose cost is
 * checked at once but whose SVG content is put together later, by a function. Symbols, artwork,
 * costs and the test for structure are remembered by node, so later uses find them ready.
 */
#include "drawing/symbol_reader.h"

#include <algorithm>
#include <utility>

#include "drawing/attributes.h"
#include "drawing/cost.h"
#include "drawing/piece.h"
#include "drawing/svg_artwork.h"

namespace pelloran {
namespace {

// Levels that the recursive walks may descend; a child, a use and a reference each add one. A loop
// of uses would otherwise never end, and fails here at depth 101.
constexpr int deepestUse = 100;
// Unnamed groups are read again wherever they are used, so nesting multiplies: a group used ten
// times by one that is itself used ten times is read a hundred times. This bounds the total for
// one reader.
constexpr int mostElements = 100'000;

bool is(pugi::xml_node node, std::string_view element) {
    return node.name() == element;
}

bool isGroup(pugi::xml_node node) {
    return is(node, "g") || is(node, "symbol");
}

// An element with frames or labels of its own cannot run on its holder's timeline, so readChild
// makes it a clip even without a name.
bool hasTimeline(pugi::xml_node node) {
    return node.attribute("data-frames") || node.attribute("data-labels");
}

// Any name with the prefix counts, whether or not the reader knows it, and is enough to keep the
// element out of a run of plain artwork.
bool hasDataAttribute(pugi::xml_node node) {
    return std::any_of(node.attributes_begin(), node.attributes_end(),
                       [](pugi::xml_attribute attribute) {
                           return std::string_view(attribute.name()).starts_with("data-");
                       });
}

/// A rectangle that is only there to be touched.
bool isBareArea(pugi::xml_node node) {
    // A class may bring paint from a style sheet, so a rectangle with one counts as painted.
    return is(node, "rect") && node.attribute("fill").value() == std::string_view("none") &&
           !node.attribute("stroke") && !node.attribute("class");
}

Rect rectOf(const Attributes& rect) {
    return {rect.number("x", 0), rect.number("y", 0), rect.number("width", 0),
            rect.number("height", 0)};
}

// Names must differ only among placements shown together: the same name on frame 1 and again on
// frame 2 passes, but two that share frame 2 fail. Sorting puts equal names side by side for the
// search.
void checkNamesAreUnique(const Sources& sources, pugi::xml_node element, const Symbol& symbol) {
    for (int frame = 1; frame <= symbol.frameCount; ++frame) {
        std::vector<std::string_view> names;
        for (const Placement& placement : symbol.placements) {
            if (!placement.name.empty() && placement.isOn(frame))
                names.emplace_back(placement.name);
        }
        std::ranges::sort(names);
        if (const auto twice = std::ranges::adjacent_find(names); twice != names.end()) {
            sources.fail(element,
                         std::string(*twice) + " is on frame " + std::to_string(frame) + " twice");
        }
    }
}

}  // namespace

// Builds the symbol on the first request for this element under these inherited styles. The
// element's own transform is not applied here: placeClip puts it on the placement, so that one
// symbol can stand in many places.
std::shared_ptr<const Symbol> SymbolReader::read(pugi::xml_node element, const Nodes& styles) {
    if (const auto known = symbols_.find({element, styles}); known != symbols_.end())
        return known->second;
    const Attributes attributes(*sources_, element);
    Symbol symbol;
    symbol.origin = sources_->describe(element);
    symbol.frameCount = attributes.frameCount();
    symbol.labels = attributes.labels();
    symbol.plays = attributes.has("data-play");
    symbol.area = attributes.rect("data-area");
    symbol.mask = attributes.rect("data-mask");

    // The symbol has its own timeline, so all its frames start switched on whatever frames its
    // holder shows it on; only paint comes in from outside.
    Context context{{}, std::vector(static_cast<std::size_t>(symbol.frameCount), true), styles};
    if (isBareArea(element)) {
        // The centre becomes the origin, and placeClip moves the placement by the same centre to
        // make up for it: x 10, y 20, width 100 and height 40 give an area that starts at -50, -20
        // and a shift of 60, 40.
        symbol.area = rectOf(attributes).moved(rectOf(attributes).centre() * -1);
    } else if (is(element, "text")) {
        readTextField(element, styles, symbol);
    } else if (isGroup(element) ||
               (is(element, "use") && isStructured(sources_->target(element)))) {
        if (hasStyle(element)) context.styles.push_back(element);
        readChildren(element, context, symbol);
    } else {
        Placement& placement = symbol.placements.emplace_back();
        placement.artwork = artworkOf({element}, styles, true);
        placement.frames = context.frames;
    }
    checkNamesAreUnique(*sources_, element, symbol);
    // Shared from here on, so it must not change: placeClip copies it before giving it another
    // area.
    return symbols_[{element, styles}] = std::make_shared<const Symbol>(std::move(symbol));
}

/// Reads what a group holds, or what a `<use>` refers to.
void SymbolReader::readChildren(pugi::xml_node group, const Context& context, Symbol& holder) {
    // A use holds one thing, its target. Its own paint is already in the context, added by the
    // caller.
    if (is(group, "use")) return readChild(sources_->target(group), context, holder);
    Nodes run;
    for (const pugi::xml_node child : group) {
        if (child.type() != pugi::node_element) continue;
        if (isStructured(child)) {
            // What was gathered so far goes in ahead of the structured child, which keeps document
            // order, and the exchange leaves the run empty for what follows. Two shapes, a clip
            // and a shape give artwork, clip, artwork.
            placeArtwork(std::exchange(run, {}), context, holder);
            readChild(child, context, holder);
        } else {
            run.push_back(child);
        }
    }
    placeArtwork(run, context, holder);
}

// The context is taken by value, as it is narrowed for this branch alone; siblings need it as the
// group handed it down.
void SymbolReader::readChild(pugi::xml_node node, Context context, Symbol& holder) {
    const Attributes attributes(*sources_, node);
    const std::vector<bool> own = attributes.frames(holder);
    // An element shows only where the groups around it do: on frames 2 and 3 inside a group on 1
    // and 2, it keeps frame 2.
    std::transform(own.begin(), own.end(), context.frames.begin(), context.frames.begin(),
                   std::logical_and{});
    if (++elementsRead_ > mostElements) sources_->fail(node, "the drawing unfolds to too much");

    const bool isClip = attributes.has("data-name") || attributes.has("data-keys") ||
                        hasTimeline(node) ||
                        (is(node, "use") && hasTimeline(sources_->target(node)));
    if (isClip) return placeClip(node, context, holder);

    // What counts here is structure below the node, not on it: a group with a data attribute of
    // its own around plain shapes can still be one piece of artwork.
    const bool holdsStructure =
        is(node, "use") ? isStructured(sources_->target(node))
                        : std::any_of(node.begin(), node.end(),
                                      [this](pugi::xml_node child) { return isStructured(child); });
    if (!holdsStructure && !is(node, "symbol") && !attributes.has("data-camera")) {
        return placeArtwork({node}, context, holder);
    }
    // The contents become separate placements in the holder, so nothing is left that could take
    // the effect as a whole. A clip may have an opacity, which placeClip turns into its alpha.
    for (const char* effect : {"opacity", "clip-path", "mask"}) {
        if (attributes.has(effect))
            sources_->fail(node, std::string(effect) + " cannot span clips or frames");
    }
    context.transform = context.transform * attributes.transform();
    if (hasStyle(node)) context.styles.push_back(node);
    readChildren(node, context, holder);
}

void SymbolReader::placeClip(pugi::xml_node node, const Context& context, Symbol& holder) {
    const Attributes attributes(*sources_, node);
    Placement placement;
    placement.name = node.attribute("data-name").value();
    placement.frames = context.frames;
    placement.transform = context.transform * attributes.transform();
    placement.keys = attributes.keys();
    placement.alpha = attributes.number("opacity", 1);
    placement.visible = !attributes.has("data-hidden");
    placement.blocker = attributes.has("data-blocker");
    if (isBareArea(node)) {
        placement.transform =
            placement.transform * Affine::translation(rectOf(attributes).centre());
    }

    Nodes styles = context.styles;
    const bool instance = is(node, "use") && is(sources_->target(node), "symbol");
    // The symbol is read in place of its use, so paint on the use has to join the styles here.
    // Uses that inherit the same styles share one symbol, while a use with paint of its own gets
    // another.
    if (instance && hasStyle(node)) styles.push_back(node);
    placement.symbol = read(instance ? sources_->target(node) : node, styles);
    if (const auto area = attributes.rect("data-area"); area && instance) {
        // Other uses may share the symbol, so the new area goes on a copy. An element that is no
        // instance had its area read along with its symbol.
        auto resized = std::make_shared<Symbol>(*placement.symbol);
        resized->area = area;
        placement.symbol = resized;
    }

    // Frames count from 1, and the range is tested before the fraction is cut off: with 3 frames,
    // 2.5 starts on frame 2 but 3.5 fails.
    const double firstFrame = attributes.number("data-frame", 1);
    if (firstFrame < 1 || firstFrame > placement.symbol->frameCount)
        sources_->fail(node, "no such data-frame");
    placement.firstFrame = static_cast<int>(firstFrame);
    holder.placements.push_back(std::move(placement));
}

void SymbolReader::placeArtwork(const Nodes& run, const Context& context, Symbol& holder) {
    // Happens when two structured elements stand side by side, or when a group ends with one.
    if (run.empty()) return;
    Placement& placement = holder.placements.emplace_back();
    placement.artwork = artworkOf(run, context.styles, false);
    placement.frames = context.frames;
    placement.transform = context.transform;
}

void SymbolReader::readTextField(pugi::xml_node text, const Nodes& styles, Symbol& field) {
    // Code may give it words of its own, as long as any text.
    checkCost({text}, styles, Sources::longestText);
    field.text = text.text().get();
    // The function captures what it needs and not the reader, so it can be called after the reader
    // is gone. Nodes are mere handles into a document, hence the sources travel with them.
    field.lettering = [sources = sources_, text, styles, origin = field.origin, failed = failed_,
                       painter = painter_](const std::string& words) {
        const Piece piece{{text}, styles, true, words};
        return svgArtwork({[sources, piece] { return piece.content(*sources); }, origin,
                           sources->styles(), failed, painter});
    };
}

std::shared_ptr<const Artwork> SymbolReader::artworkOf(const Nodes& run, const Nodes& styles,
                                                       bool unplaced) {
    // A reference to the map's entry, so that the assignment below fills it. Cost is checked only
    // while the entry is empty.
    std::shared_ptr<const Artwork>& artwork = artwork_[{run, styles}];
    if (!artwork) {
        checkCost(run, styles);
        const Piece piece{run, styles, unplaced};
        artwork =
            svgArtwork({[sources = sources_, piece] { return piece.content(*sources); },
                        sources_->describe(run.front()), sources_->styles(), failed_, painter_});
    }
    return artwork;
}

/// Paint that groups hand down is painted again for each element below them.
void SymbolReader::checkCost(const Nodes& run, const Nodes& styles, std::size_t moreLetters) {
    Cost cost{.letters = moreLetters};
    for (const pugi::xml_node element : run) cost += unfolded(element);
    Cost inherited;
    for (const pugi::xml_node group : styles) inherited += referred(group, 0);
    cost += inherited.times(cost.elements);
    const std::string reason = tooDear(cost, sources_->shortestDash(), sources_->largestFontSize());
    if (!reason.empty()) sources_->fail(run.front(), reason);
}

/// What the element stands for, with all that it holds, uses and refers to.
Cost SymbolReader::unfolded(pugi::xml_node node, int depth) {
    // An entry is made only once everything below is summed, so a loop never finds its own and
    // runs into the depth limit.
    if (const auto known = unfolded_.find(node); known != unfolded_.end()) return known->second;
    if (depth > deepestUse) sources_->fail(node, "it uses itself");
    Cost below;
    if (is(node, "use")) below += unfolded(sources_->target(node), depth + 1);
    for (const pugi::xml_node child : node) {
        if (child.type() == pugi::node_element) below += unfolded(child, depth + 1);
    }
    Cost cost = ownCost(node);
    cost += below;
    // Paint on a node with 5 elements below it counts 5 times, as they inherit it; a leaf has none
    // below and counts once.
    cost += referred(node, depth).times(std::max<std::size_t>(below.elements, 1));
    return unfolded_[node] = cost;
}

/// What the element's paint, clip and mask refer to, once for each element that they are painted
/// on, as they are handed down.
Cost SymbolReader::referred(pugi::xml_node node, int depth) {
    Cost cost;
    for (const std::string& reference : references(node)) {
        const pugi::xml_node target = sources_->find(reference.substr(1));
        // The target of a use is already counted by unfolded as part of what lies below, and would
        // count twice.
        if (is(node, "use") && target == sources_->target(node)) continue;
        Cost each = unfolded(target, depth + 1);
        if (is(target, "pattern") || is(target, "mask")) ++each.layers;
        cost += each;
    }
    return cost;
}

/// Whether the element, or anything that it holds or uses, is more than plain artwork.
bool SymbolReader::isStructured(pugi::xml_node node, int depth) {
    if (const auto known = structured_.find(node); known != structured_.end()) return known->second;
    if (depth > deepestUse) sources_->fail(node, "it uses itself");
    bool structured = hasDataAttribute(node);
    if (is(node, "use")) structured |= isStructured(sources_->target(node), depth + 1);
    // This does not stop at the first hit, so everything below is remembered and a loop is found
    // even behind a structured sibling.
    for (const pugi::xml_node child : node) structured |= isStructured(child, depth + 1);
    return structured_[node] = structured;
}

}  // namespace pelloran
