#include "drawing/cost.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <optional>

#include "drawing/quantity.h"
#include "drawing/sources.h"
#include "drawing/vocabulary.h"

namespace pelloran {
namespace {

// In one piece of artwork. More takes long to paint, or much memory while it is painted.
constexpr std::size_t mostPainted = 20'000;
constexpr std::size_t mostLetters = 20'000;
constexpr std::size_t mostSegments = 100'000;
constexpr std::size_t mostLayers = 32;
constexpr double mostDashes = 4e6;
/// Far past every bound, so that no count overflows.
constexpr std::size_t beyond = std::size_t{1} << 40;
/// Of the outline of one letter, in letter sizes: more than any typeface's widest letter has.
constexpr double outlinePerLetter = 10;

std::size_t product(std::size_t count, std::size_t uses) {
    return uses != 0 && count > beyond / uses ? beyond : count * uses;
}

/// A length in pixels. Other units make more of the same number; percentages are of a viewport
/// that the largest painting keeps under 10,000 pixels across, and `em` of letters that may be as
/// large as a million pixels. What is no length paints nothing.
double lengthOf(pugi::xml_attribute attribute) {
    std::string_view text = trimmed(attribute.value());
    const auto quantity = takeQuantity(text);
    if (!quantity) return 0;
    for (const auto& [name, scale] : {std::pair{"in", 96.0},
                                      {"cm", 38.0},
                                      {"mm", 3.8},
                                      {"pt", 1.4},
                                      {"pc", 16.0},
                                      {"%", 100.0},
                                      {"em", 1e6},
                                      {"ex", 1e6}}) {
        if (isUnit(quantity->unit, name)) return std::abs(quantity->value) * scale;
    }
    return std::abs(quantity->value);
}

double length(pugi::xml_node node, const char* name) {
    return lengthOf(node.attribute(name));
}

struct Point {
    double x = 0;
    double y = 0;
};

double distance(Point from, Point to) {
    return std::hypot(to.x - from.x, to.y - from.y);
}

/// Reads the numbers of path data and point lists, as the painter does.
class Numbers {
public:
    explicit Numbers(std::string_view text) : text_(text) {}

    /// The next command letter, if that comes next.
    std::optional<char> command() {
        skip();
        if (at_ >= text_.size() || std::isalpha(static_cast<unsigned char>(text_[at_])) == 0)
            return std::nullopt;
        return text_[at_++];
    }
    bool atNumber() {
        skip();
        return at_ < text_.size() && std::isalpha(static_cast<unsigned char>(text_[at_])) == 0;
    }
    std::optional<double> number() {
        skip();
        std::string_view rest = text_.substr(at_);
        const auto value = takeNumber(rest);
        at_ = text_.size() - rest.size();
        return value;
    }
    /// An arc's flag, which needs nothing to part it from what follows.
    std::optional<double> flag() {
        skip();
        if (at_ >= text_.size() || (text_[at_] != '0' && text_[at_] != '1')) return std::nullopt;
        return text_[at_++] - '0';
    }

private:
    void skip() {
        while (at_ < text_.size() &&
               (std::isspace(static_cast<unsigned char>(text_[at_])) != 0 || text_[at_] == ','))
            ++at_;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

/// The length of the outline of a path, no less than that of its curves; the painter stops at the
/// first mistake, and so does this.
Cost pathCost(std::string_view data) {
    Cost cost;
    Numbers numbers(data);
    Point at;
    Point start;
    char command = 0;
    while (true) {
        if (const auto next = numbers.command()) {
            command = *next;
        } else if (!numbers.atNumber() || command == 0) {
            return cost;
        }
        const bool relative = std::islower(static_cast<unsigned char>(command)) != 0;
        const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
        const auto point = [&]() -> std::optional<Point> {
            const auto x = numbers.number();
            const auto y = x ? numbers.number() : std::nullopt;
            if (!y) return std::nullopt;
            return relative ? Point{at.x + *x, at.y + *y} : Point{*x, *y};
        };
        Point to = at;
        double reach = 0;  // the outline's length, bounded by the polygon of its points
        if (kind == 'Z') {
            to = start;
            reach = distance(at, start);
            command = 0;  // numbers need a command of their own after it
        } else if (kind == 'H' || kind == 'V') {
            const auto value = numbers.number();
            if (!value) return cost;
            (kind == 'H' ? to.x : to.y) = *value + (relative ? (kind == 'H' ? at.x : at.y) : 0);
            reach = distance(at, to);
        } else if (kind == 'A') {
            const auto rx = numbers.number();
            const auto ry = rx ? numbers.number() : std::nullopt;
            const auto turn = ry ? numbers.number() : std::nullopt;
            const auto large = turn ? numbers.flag() : std::nullopt;
            const auto sweep = large ? numbers.flag() : std::nullopt;
            const auto end = sweep ? point() : std::nullopt;
            if (!end) return cost;
            to = *end;
            reach =
                2 * std::numbers::pi * std::max({std::abs(*rx), std::abs(*ry), distance(at, to)});
        } else {
            const int points = kind == 'C' ? 3 : kind == 'S' || kind == 'Q' ? 2 : 1;
            for (int each = 0; each < points; ++each) {
                const auto next = point();
                if (!next) return cost;
                reach += distance(to, *next);
                to = *next;
            }
        }
        if (kind == 'M') {
            start = to;
            reach = 0;
            command = relative ? 'l' : 'L';  // the pairs that follow are lines
        }
        at = to;
        cost.length += reach;
        ++cost.segments;
    }
}

Cost pointsCost(std::string_view points, bool closed) {
    Cost cost;
    Numbers numbers(points);
    std::optional<Point> first;
    Point at;
    while (const auto x = numbers.number()) {
        const auto y = numbers.number();
        if (!y) break;
        const Point next{*x, *y};
        if (first) cost.length += distance(at, next);
        first = first.value_or(next);
        at = next;
        ++cost.segments;
    }
    if (closed && first) cost.length += distance(at, *first);
    return cost;
}

}  // namespace

Cost& Cost::operator+=(const Cost& other) {
    elements = std::min(elements + other.elements, beyond);
    letters = std::min(letters + other.letters, beyond);
    segments = std::min(segments + other.segments, beyond);
    layers = std::min(layers + other.layers, beyond);
    length += other.length;
    return *this;
}

Cost Cost::times(std::size_t uses) const {
    return {product(elements, uses), product(letters, uses), product(segments, uses),
            product(layers, uses), length * static_cast<double>(uses)};
}

Cost ownCost(pugi::xml_node node) {
    const std::string_view element = node.name();
    Cost cost;
    if (element == "path") cost = pathCost(node.attribute("d").value());
    if (element == "polyline" || element == "polygon")
        cost = pointsCost(node.attribute("points").value(), element == "polygon");
    if (element == "rect") cost.length = 2 * (length(node, "width") + length(node, "height"));
    if (element == "circle") cost.length = 2 * std::numbers::pi * length(node, "r");
    if (element == "ellipse")
        cost.length = 2 * std::numbers::pi * std::max(length(node, "rx"), length(node, "ry"));
    if (element == "line") {
        cost.length = std::hypot(length(node, "x2") + length(node, "x1"),
                                 length(node, "y2") + length(node, "y1"));
    }
    if (element == "text" || element == "tspan") cost.letters = ownWords(node).size();
    cost.elements = 1;
    if (node.attribute("opacity")) ++cost.layers;
    forEachDeclaration(node.attribute("style").value(), false,
                       [&](std::string_view property, std::string_view) {
                           if (property == "opacity") ++cost.layers;
                       });
    return cost;
}

std::string tooDear(const Cost& cost, double shortestDash, double largestFont) {
    if (cost.elements > mostPainted) return "it unfolds to too much to paint";
    if (cost.letters > mostLetters) return "it paints too many letters";
    if (cost.segments > mostSegments) return "its outlines have too many segments";
    if (cost.layers > mostLayers) return "it takes too many layers to paint";
    const double outline =
        cost.length + static_cast<double>(cost.letters) * outlinePerLetter * largestFont;
    if (shortestDash > 0 && outline / shortestDash > mostDashes)
        return "its dashes are too many to paint";
    return "";
}

}  // namespace pelloran
