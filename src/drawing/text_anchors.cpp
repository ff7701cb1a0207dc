#include "drawing/text_anchors.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <optional>
#include <span>

#include "drawing/sources.h"

namespace pelloran {
namespace {

constexpr std::string_view documentStart = R"(<svg xmlns="http://www.w3.org/2000/svg">)";

/// What places or cuts an element, rather than saying how its words are laid out.
bool places(std::string_view attribute) {
    static constexpr std::array<std::string_view, 11> placing{
        "transform", "x",    "y",       "width",  "height", "href",
        "clip-path", "mask", "opacity", "filter", "viewBox"};
    return std::ranges::find(placing, attribute) != placing.end();
}

bool isTspan(pugi::xml_node node) {
    return node.name() == std::string_view("tspan");
}

bool isPositioned(pugi::xml_node node) {
    return node.attribute("x") || node.attribute("y");
}

/// The number that an attribute holds, if it holds exactly one.
std::optional<double> single(pugi::xml_attribute attribute) {
    const char* text = attribute.value();
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    if (end == text || std::string_view(end).find_first_not_of(" \t\r\n") != std::string::npos)
        return std::nullopt;
    return value;
}

bool isWords(pugi::xml_node node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

/// The runs of words in a text, in order.
std::vector<pugi::xml_node> wordsIn(pugi::xml_node node) {
    std::vector<pugi::xml_node> words;
    for (const pugi::xml_node child : node) {
        if (isWords(child)) words.push_back(child);
        std::ranges::move(wordsIn(child), std::back_inserter(words));
    }
    return words;
}

/// Whether each chunk of the text starts at one x of its own. Several values in one attribute give
/// each letter a chunk, and such text is left to librsvg, as is text that it cannot lay out alike.
bool hasPlainChunks(pugi::xml_node text) {
    const auto once = [](pugi::xml_node node) {
        return !node.attribute("rotate") && !node.attribute("textLength") &&
               std::ranges::all_of(std::array{"x", "y", "dx"}, [&](const char* name) {
                   return !node.attribute(name) || single(node.attribute(name));
               });
    };
    if (!once(text)) return false;
    for (const pugi::xml_node child : text.children("tspan")) {
        if (!once(child) || (child.attribute("y") && !child.attribute("x"))) return false;
        for (const pugi::xpath_node inner : child.select_nodes(".//tspan")) {
            if (!once(inner.node()) || isPositioned(inner.node())) return false;
        }
    }
    return true;
}

/// A chunk begins with the text, or with a tspan that has an x, and runs to the next one.
struct Chunk {
    pugi::xml_node start;
    std::vector<pugi::xml_node> parts;
};

std::vector<Chunk> chunksOf(pugi::xml_node text) {
    std::vector<Chunk> chunks{{text, {}}};
    for (const pugi::xml_node child : text) {
        if (isTspan(child) && child.attribute("x")) chunks.push_back({child, {}});
        chunks.back().parts.push_back(child);
    }
    return chunks;
}

void anchorAtStart(pugi::xml_node node) {
    pugi::xml_attribute style = node.attribute("style");
    if (!style) style = node.append_attribute("style");
    const std::string before = style.value();
    style.set_value(((before.empty() ? "" : before + ";") + "text-anchor:start").c_str());
}

void anchorAllAtStart(pugi::xml_node text) {
    anchorAtStart(text);
    for (const pugi::xpath_node tspan : text.select_nodes(".//tspan")) anchorAtStart(tspan.node());
}

struct Ink {
    double left = 0;
    double right = 0;
};

/// Where the ink of a copy of `text` lies, in the text's own coordinates, when it is painted
/// unscaled with the paint of the elements around it; nothing if it has none. `fill` gives the
/// copy, which has the text's attributes but not its transform, what it holds.
std::optional<Ink> inkOf(const std::string& styles, pugi::xml_node text,
                         const std::function<void(pugi::xml_node)>& fill) {
    std::vector<pugi::xml_node> around;
    for (pugi::xml_node node = text.parent(); node.parent().type() != pugi::node_document;
         node = node.parent()) {
        around.push_back(node);
    }
    std::ranges::reverse(around);
    pugi::xml_document alone;
    pugi::xml_node holder = alone.append_child("g");
    for (const pugi::xml_node group : around) {
        holder = holder.append_child("g");
        for (const pugi::xml_attribute attribute : group.attributes()) {
            if (!places(attribute.name())) holder.append_copy(attribute);
        }
    }
    pugi::xml_node copy = holder.append_child("text");
    for (const pugi::xml_attribute attribute : text.attributes()) {
        if (attribute.name() != std::string_view("transform")) copy.append_copy(attribute);
    }
    fill(copy);

    const std::string svg =
        std::string(documentStart) + styles + markup(alone.first_child()) + "</svg>";
    GError* error = nullptr;
    RsvgHandle* document =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    const RsvgRectangle viewport{0, 0, 1, 1};
    RsvgRectangle ink{};
    RsvgRectangle outline{};
    if (document)
        rsvg_handle_get_geometry_for_layer(document, nullptr, &viewport, &ink, &outline, &error);
    if (document) g_object_unref(document);
    // A fault in the drawing is reported when it is painted.
    if (error) g_error_free(error);
    if (error || ink.width <= 0) return std::nullopt;
    return Ink{ink.x, ink.x + ink.width};
}

/// Gives a copy of the text just what one chunk holds. The text's own `dx` moves only its first.
void copyParts(pugi::xml_node text, const Chunk& chunk, pugi::xml_node copy) {
    if (chunk.start != text) copy.remove_attribute("dx");
    for (const pugi::xml_node part : chunk.parts) copy.append_copy(part);
}

/// How far the chunk's anchor moves it from where it would start.
std::optional<double> anchorShift(const std::string& styles, pugi::xml_node text,
                                  const Chunk& chunk) {
    const auto asDrawn =
        inkOf(styles, text, [&](pugi::xml_node copy) { copyParts(text, chunk, copy); });
    const auto fromStart = inkOf(styles, text, [&](pugi::xml_node copy) {
        copyParts(text, chunk, copy);
        anchorAllAtStart(copy);
    });
    if (!asDrawn || !fromStart) return std::nullopt;
    return asDrawn->left - fromStart->left;
}

/// Moves where a text without tspans starts by `by` along x.
void move(pugi::xml_node text, double by) {
    pugi::xml_attribute x = text.attribute("x");
    if (!x) x = text.append_attribute("x") = "0";
    x.set_value(fmt::format("{}", *single(x) + by).c_str());
}

std::string trimmed(std::string_view words) {
    constexpr std::string_view blank = " \t\r\n";
    const auto first = words.find_first_not_of(blank);
    if (first == std::string_view::npos) return {};
    return std::string(words.substr(first, words.find_last_not_of(blank) + 1 - first));
}

/// Gives a copy of the text just one run of words, in the tspans around it, at x 0.
void holdRunAlone(pugi::xml_node text, pugi::xml_node run, pugi::xml_node copy) {
    copy.remove_attribute("x");
    copy.remove_attribute("dx");
    std::vector<pugi::xml_node> path;
    for (pugi::xml_node node = run.parent(); node != text; node = node.parent())
        path.push_back(node);
    std::ranges::reverse(path);
    pugi::xml_node holder = copy;
    for (const pugi::xml_node node : path) {
        holder = holder.append_child(node.name());
        for (const pugi::xml_attribute attribute : node.attributes()) {
            if (!places(attribute.name()) && attribute.name() != std::string_view("dx"))
                holder.append_copy(attribute);
        }
    }
    holder.append_child(pugi::node_pcdata).set_value(trimmed(run.value()).c_str());
    anchorAllAtStart(copy);
}

/// Where the measures of a text come from: librsvg as they are asked for, or a painter that took
/// them so before. They are asked for in the same order and number, whatever they turn out to be.
class Measures {
public:
    using Measure = std::function<std::optional<double>()>;

    /// Measures in this process, and keeps what it found.
    Measures() = default;
    /// Takes these, in order; with none, counts what is asked.
    explicit Measures(std::span<const double> given) : given_(given), live_(false) {}

    std::optional<double> next(const Measure& measure) {
        ++asked_;
        if (live_) {
            const std::optional<double> found = measure();
            taken_.push_back(found.value_or(std::nan("")));
            return found;
        }
        if (given_.empty()) return std::nullopt;
        const double value = given_.front();
        given_ = given_.subspan(1);
        if (!std::isfinite(value)) return std::nullopt;
        return value;
    }
    std::size_t asked() const { return asked_; }
    std::vector<double> taken() && { return std::move(taken_); }

private:
    std::span<const double> given_;
    bool live_ = true;
    std::size_t asked_ = 0;
    std::vector<double> taken_;
};

/// Where each run of words in a chunk starts when the chunk is drawn unscaled, as it stands:
/// the right edge of the chunk up to it, less the reach of the run drawn alone. None is found
/// without the chunk's shift, but each is asked for all the same.
std::vector<std::pair<pugi::xml_node, double>> runStarts(const std::string& styles,
                                                         pugi::xml_node text, const Chunk& chunk,
                                                         std::optional<double> shift,
                                                         Measures& measures) {
    std::vector<pugi::xml_node> runs;
    for (const pugi::xml_node part : chunk.parts) {
        if (isWords(part)) runs.push_back(part);
        std::ranges::move(wordsIn(part), std::back_inserter(runs));
    }
    std::vector<std::pair<pugi::xml_node, double>> starts;
    for (std::size_t run = 0; run < runs.size(); ++run) {
        if (trimmed(runs[run].value()).empty()) continue;
        const auto start = measures.next([&]() -> std::optional<double> {
            if (!shift) return std::nullopt;
            const auto upTo = inkOf(styles, text, [&](pugi::xml_node copy) {
                copyParts(text, chunk, copy);
                anchorAllAtStart(copy);
                for (pugi::xml_node node = wordsIn(copy)[run]; node != copy; node = node.parent()) {
                    while (node.next_sibling()) node.parent().remove_child(node.next_sibling());
                }
            });
            const auto alone = inkOf(
                styles, text, [&](pugi::xml_node copy) { holdRunAlone(text, runs[run], copy); });
            if (!upTo || !alone) return std::nullopt;
            return upTo->right + *shift - alone->right;
        });
        if (start) starts.emplace_back(runs[run], *start);
    }
    return starts;
}

/// Gives each run of words an x of its own, and lets go of those that the text had.
void placeRuns(pugi::xml_node text, const std::vector<std::pair<pugi::xml_node, double>>& starts) {
    text.remove_attribute("x");
    text.remove_attribute("dx");
    for (const pugi::xpath_node tspan : text.select_nodes(".//tspan")) {
        tspan.node().remove_attribute("x");
        tspan.node().remove_attribute("dx");
    }
    for (const auto& [run, x] : starts) {
        pugi::xml_node span = run.parent().insert_child_before("tspan", run);
        span.append_attribute("x") = fmt::format("{}", x).c_str();
        span.append_child(pugi::node_pcdata).set_value(trimmed(run.value()).c_str());
        run.parent().remove_child(run);
    }
}

void anchorChunksAtStart(const std::string& styles, pugi::xml_node text, Measures& measures) {
    if (!hasPlainChunks(text)) return;
    if (!text.child("tspan")) {
        const auto shift =
            measures.next([&] { return anchorShift(styles, text, chunksOf(text).front()); });
        if (!shift || *shift == 0) return;
        move(text, *shift);
        anchorAllAtStart(text);
        return;
    }
    // librsvg also lays the tspans of one chunk side by side at the wrong scale.
    std::vector<std::pair<pugi::xml_node, double>> starts;
    for (const Chunk& chunk : chunksOf(text)) {
        const auto shift = measures.next([&] { return anchorShift(styles, text, chunk); });
        std::ranges::move(runStarts(styles, text, chunk, shift, measures),
                          std::back_inserter(starts));
    }
    if (starts.empty()) return;
    placeRuns(text, starts);
    anchorAllAtStart(text);
}

std::string anchoredWith(const std::string& content, const std::string& styles,
                         Measures& measures) {
    if (content.find("<text") == std::string::npos) return content;
    const std::string whole = std::string(documentStart) + content + "</svg>";
    pugi::xml_document document;
    if (!document.load_buffer(whole.data(), whole.size())) return content;
    for (const pugi::xpath_node text : document.select_nodes("//text"))
        anchorChunksAtStart(styles, text.node(), measures);
    std::string anchored;
    for (const pugi::xml_node node : document.document_element()) anchored += markup(node);
    return anchored;
}

}  // namespace

std::string startAnchored(const std::string& content, const std::string& styles) {
    Measures live;
    return anchoredWith(content, styles, live);
}

std::size_t anchorMeasureCount(const std::string& content) {
    Measures counting{std::span<const double>{}};
    anchoredWith(content, "", counting);
    return counting.asked();
}

std::vector<double> anchorMeasures(const std::string& content, const std::string& styles) {
    Measures live;
    anchoredWith(content, styles, live);
    return std::move(live).taken();
}

std::string startAnchored(const std::string& content, std::span<const double> measures) {
    Measures given{measures};
    return anchoredWith(content, "", given);
}

}  // namespace pelloran
