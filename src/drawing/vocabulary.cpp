#include "drawing/vocabulary.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace pelloran {
namespace {

template <std::size_t count>
bool holds(const std::array<std::string_view, count>& all, std::string_view name) {
    return std::ranges::find(all, name) != all.end();
}

/// What may be said of paint both as an attribute and in a style.
constexpr std::array<std::string_view, 40> paint{"fill",
                                                 "fill-opacity",
                                                 "fill-rule",
                                                 "stroke",
                                                 "stroke-width",
                                                 "stroke-opacity",
                                                 "stroke-linecap",
                                                 "stroke-linejoin",
                                                 "stroke-miterlimit",
                                                 "stroke-dasharray",
                                                 "stroke-dashoffset",
                                                 "color",
                                                 "stop-color",
                                                 "stop-opacity",
                                                 "clip-rule",
                                                 "visibility",
                                                 "display",
                                                 "overflow",
                                                 "paint-order",
                                                 "vector-effect",
                                                 "shape-rendering",
                                                 "text-rendering",
                                                 "font",
                                                 "font-family",
                                                 "font-size",
                                                 "font-style",
                                                 "font-weight",
                                                 "font-variant",
                                                 "font-stretch",
                                                 "text-anchor",
                                                 "letter-spacing",
                                                 "word-spacing",
                                                 "text-decoration",
                                                 "dominant-baseline",
                                                 "baseline-shift",
                                                 "direction",
                                                 "writing-mode",
                                                 "unicode-bidi",
                                                 "alignment-baseline",
                                                 "color-interpolation"};

/// Paint that costs a layer of its own, which styles may not hand to whatever matches them.
constexpr std::array<std::string_view, 3> layered{"opacity", "mask", "clip-path"};

/// What places, shapes and links elements.
constexpr std::array<std::string_view, 41> structure{"id",
                                                     "class",
                                                     "style",
                                                     "href",
                                                     "xlink:href",
                                                     "xml:space",
                                                     "xml:lang",
                                                     "lang",
                                                     "type",
                                                     "media",
                                                     "version",
                                                     "x",
                                                     "y",
                                                     "width",
                                                     "height",
                                                     "rx",
                                                     "ry",
                                                     "cx",
                                                     "cy",
                                                     "r",
                                                     "fx",
                                                     "fy",
                                                     "fr",
                                                     "x1",
                                                     "y1",
                                                     "x2",
                                                     "y2",
                                                     "d",
                                                     "points",
                                                     "transform",
                                                     "viewBox",
                                                     "preserveAspectRatio",
                                                     "offset",
                                                     "gradientUnits",
                                                     "gradientTransform",
                                                     "spreadMethod",
                                                     "patternUnits",
                                                     "patternContentUnits",
                                                     "patternTransform",
                                                     "clipPathUnits",
                                                     "maskUnits"};

/// What only words use.
constexpr std::array<std::string_view, 6> lettering{"dx",         "dy",           "rotate",
                                                    "textLength", "lengthAdjust", "mask-type"};

bool isPaint(std::string_view name) {
    return holds(paint, name) || holds(layered, name);
}

}  // namespace

bool isAllowedElement(std::string_view element) {
    static constexpr std::array<std::string_view, 23> allowed{
        "svg",      "title", "desc",  "style",          "defs",           "symbol", "g",
        "use",      "path",  "rect",  "circle",         "ellipse",        "line",   "polyline",
        "polygon",  "text",  "tspan", "linearGradient", "radialGradient", "stop",   "pattern",
        "clipPath", "mask"};
    return holds(allowed, element);
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view space = " \t\r\n";
    const std::size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

std::pair<Verdict, std::string> verdictOn(std::string_view name, std::string_view value) {
    if (name.starts_with("data-") || name == "xmlns" || name.starts_with("xmlns:"))
        return {Verdict::kept, ""};
    const bool known = isPaint(name) || holds(structure, name) || holds(lettering, name);
    if (!known && name.find(':') != std::string_view::npos) return {Verdict::dropped, ""};
    if (name == "filter") return {Verdict::refused, "drawings do not use filters"};
    if (!known) return {Verdict::refused, "drawings do not use the attribute " + std::string(name)};
    if (value.find('\\') != std::string_view::npos)
        return {Verdict::refused, "its " + std::string(name) + " may not be spelled in escapes"};
    std::string refusal;
    if (name == "style") refusal = refusalOf(value, false).value_or("");
    if (name == "stroke-dasharray") dashPeriod(value, refusal);
    return {refusal.empty() ? Verdict::kept : Verdict::refused, refusal};
}

std::optional<std::string> refusalOf(std::string_view declarations, bool rules) {
    std::optional<std::string> refusal;
    forEachDeclaration(declarations, [&](std::string_view property, std::string_view value) {
        if (refusal) return;
        if (property == "filter") {
            refusal = "drawings do not use filters";
        } else if (!holds(paint, property) && (rules || !holds(layered, property))) {
            refusal = "a style may not set " + std::string(property);
        } else if (std::string dash; property == "stroke-dasharray") {
            dashPeriod(value, dash);
            if (!dash.empty()) refusal = dash;
        }
    });
    return refusal;
}

std::optional<double> dashPeriod(std::string_view value, std::string& refusal) {
    constexpr std::string_view separators = " ,\t\r\n";
    value = trimmed(value);
    if (value == "none" || value == "inherit") return std::nullopt;
    double period = 0;
    std::size_t count = 0;
    for (std::size_t at = value.find_first_not_of(separators); at != std::string_view::npos;
         at = value.find_first_not_of(separators, at)) {
        const std::size_t end = std::min(value.find_first_of(separators, at), value.size());
        const std::string_view word = value.substr(at, end - at);
        double length = 0;
        const auto [rest, error] = std::from_chars(word.data(), word.data() + word.size(), length);
        const std::string_view unit(rest, word.data() + word.size());
        if (error != std::errc{} || length < 0 || (!unit.empty() && unit != "px")) {
            refusal = "its dashes may be measured in plain units only";
            return std::nullopt;
        }
        period += length;
        ++count;
        at = end;
    }
    if (period <= 0) return std::nullopt;
    return count % 2 == 1 ? 2 * period : period;
}

}  // namespace pelloran
