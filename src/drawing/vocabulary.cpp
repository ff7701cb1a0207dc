/*
 * Decides which elements, attributes and style properties a drawing may use, by exact lookup in
 * fixed lists, and takes apart just enough CSS to do so. Attributes go to verdictOn, which hands a
 * style to refusalOf; that walks the declarations with forEachDeclaration and reports the first
 * one it cannot accept. Both send dash patterns through dashPeriod. The walk knows nothing of
 * comments, so CSS that may hold some has to go through withoutComments or paintedValue first. No
 * state is kept between calls.
 */
#include "drawing/vocabulary.h"

#include <algorithm>
#include <array>

#include "drawing/quantity.h"

namespace pelloran {
namespace {

// Compares exactly, case included. The length given for each list must match its names: too many
// do not compile, but too few leave empty names at the end, and an empty name would then be found.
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

/// What the painter reads as it stands, or as a list of plain numbers that a comment ends.
constexpr std::array<std::string_view, 6> plain{"id", "class", "href", "xlink:href", "d", "points"};

// An attribute may set paint from either list. Only refusalOf has to tell them apart, since rules
// may not set the layered ones.
bool isPaint(std::string_view name) {
    return holds(paint, name) || holds(layered, name);
}

/// Past the end of the string that begins at `at`, which its quote or the end of the line ends.
std::size_t pastString(std::string_view text, std::size_t at) {
    // The braces make a set of two characters, the quote and the line end; parentheses would be
    // read as a count and a letter. For a string that opens at 0 and closes at 4 this gives 5, and
    // for one that never ends the size of the text. A backslash has no meaning here, which holds
    // for style attributes because verdictOn refuses any backslash before they are parsed.
    const std::size_t end = text.find_first_of(std::string{text[at], '\n'}, at + 1);
    return end == std::string_view::npos ? text.size() : end + 1;
}

// Parts at the first colon, so later ones stay in the value. A piece without a colon, such as the
// blank after a last semicolon, is passed over and never reaches the visitor.
void visitDeclaration(std::string_view declaration, const DeclarationVisit& visit) {
    if (const std::size_t colon = declaration.find(':'); colon != std::string_view::npos)
        visit(trimmed(declaration.substr(0, colon)), trimmed(declaration.substr(colon + 1)));
}

}  // namespace

// Names that are not listed, such as script, image and foreignObject, give false. Case counts, as
// it does in SVG: lineargradient is not linearGradient.
bool isAllowedElement(std::string_view element) {
    static constexpr std::array<std::string_view, 23> allowed{
        "svg",      "title", "desc",  "style",          "defs",           "symbol", "g",
        "use",      "path",  "rect",  "circle",         "ellipse",        "line",   "polyline",
        "polygon",  "text",  "tspan", "linearGradient", "radialGradient", "stop",   "pattern",
        "clipPath", "mask"};
    return holds(allowed, element);
}

// The result is a view into the caller's text and must not outlive it. Blank text gives an empty
// view.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view space = " \t\r\n";
    const std::size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// Copies the text but for its comments. Each branch moves `at` forward itself, as the loop does
// not.
std::string withoutComments(std::string_view css) {
    std::string kept;
    kept.reserve(css.size());
    for (std::size_t at = 0; at < css.size();) {
        if (css[at] == '"' || css[at] == '\'') {
            // Strings are copied whole, so that what looks like the start of a comment inside
            // quotes stays.
            const std::size_t end = pastString(css, at);
            kept += css.substr(at, end - at);
            at = end;
        } else if (css.substr(at, 2) == "/*") {
            at = std::min(css.find("*/", at + 2), css.size() - 2) + 2;
            kept += ' ';
        } else {
            kept += css[at++];
        }
    }
    return kept;
}

std::string paintedValue(std::string_view name, std::string_view value) {
    const bool css =
        !name.starts_with("data-") && !name.starts_with("xmlns") && !holds(plain, name);
    return css ? withoutComments(value) : std::string(value);
}

// With `rules` the text is a style sheet, whose declarations stand between braces; without, it is
// the inside of a style attribute and may hold no brace at all. False means that the braces do not
// fit, and by then earlier declarations have already been visited.
bool forEachDeclaration(std::string_view text, bool rules, const DeclarationVisit& visit) {
    bool inRule = !rules;
    std::size_t start = 0;
    // Runs one step past the end, where a semicolon is made up, so that a last declaration without
    // one is visited too.
    for (std::size_t at = 0; at <= text.size(); ++at) {
        const char letter = at < text.size() ? text[at] : ';';
        if (letter == '"' || letter == '\'') {
            // One short of the end of the string, as the loop adds one. Semicolons and braces in
            // quotes thus part nothing.
            at = pastString(text, at) - 1;
            continue;
        }
        if (letter != ';' && letter != '{' && letter != '}') continue;
        // A brace in a declaration, or one that opens or closes no rule, would part the text
        // otherwise for the painter than for this.
        if (letter != ';' && (!rules || inRule == (letter == '{'))) return false;
        // In a{fill:red} the opening brace at 1 starts a rule and visits nothing, so the selector
        // is left out; the closing one at 10 visits fill with red, though no semicolon ends it.
        if (inRule && letter != '{') visitDeclaration(text.substr(start, at - start), visit);
        if (letter != ';') inRule = letter == '{';
        start = at + 1;
    }
    return true;
}

// Order matters here. Names with a data- or xmlns prefix are kept without a look at their value,
// and known names are looked up before the colon is, or xlink:href and xml:space would be dropped
// like other prefixed names. Dropped and kept come without a reason; refused always has one.
std::pair<Verdict, std::string> verdictOn(std::string_view name, std::string_view value) {
    if (name.starts_with("data-") || name == "xmlns" || name.starts_with("xmlns:"))
        return {Verdict::kept, ""};
    const bool known = isPaint(name) || holds(structure, name) || holds(lettering, name);
    if (!known && name.find(':') != std::string_view::npos) return {Verdict::dropped, ""};
    if (name == "filter") return {Verdict::refused, "drawings do not use filters"};
    if (!known) return {Verdict::refused, "drawings do not use the attribute " + std::string(name)};
    // An escape can spell a word in letters that the comparisons below would not recognise, so
    // this comes before the value is parsed, and holds for every known attribute.
    if (value.find('\\') != std::string_view::npos)
        return {Verdict::refused, "its " + std::string(name) + " may not be spelled in escapes"};
    std::string refusal;
    if (name == "style") refusal = refusalOf(value, false).value_or("");
    // Only the refusal matters here, so the period is let go.
    if (name == "stroke-dasharray") dashPeriod(value, refusal);
    return {refusal.empty() ? Verdict::kept : Verdict::refused, refusal};
}

// Gives nothing when all is allowed. Property names must match the lists exactly, so one in
// capitals is refused, as is a custom property.
std::optional<std::string> refusalOf(std::string_view declarations, bool rules) {
    std::optional<std::string> refusal;
    const bool parted = forEachDeclaration(
        declarations, rules, [&](std::string_view property, std::string_view value) {
            // The walk cannot be stopped from here, so later declarations are skipped to keep the
            // first reason.
            if (refusal) return;
            if (property == "filter") {
                // Filter is on neither list and would be refused anyway; this gives it a reason of
                // its own.
                refusal = "drawings do not use filters";
            } else if (!holds(paint, property) && (rules || !holds(layered, property))) {
                // Opacity, mask and clip-path pass in a style attribute, which paints one element,
                // but not in rules, which may match many.
                refusal = "a style may not set " + std::string(property);
            } else if (std::string dash; property == "stroke-dasharray") {
                dashPeriod(value, dash);
                if (!dash.empty()) refusal = dash;
            }
        });
    // A refused declaration ahead of the stray brace is the reason that gets reported.
    if (!parted && !refusal)
        refusal = rules ? "its braces do not part it into rules" : "a style may not hold braces";
    return refusal;
}

// Gives the length after which the dashes repeat, or nothing when there is no such length. A
// refusal gives nothing too, and only the text in `refusal` tells the two apart; it is left alone
// on success, so it has to be empty beforehand.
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
        std::string_view rest = word;
        const auto length = takeQuantity(rest);
        // The whole word must be one quantity, without a sign below zero and in no unit or px.
        // Percentages and em depend on the viewport or the font, which are not known here.
        if (!length || !rest.empty() || length->value < 0 ||
            !(length->unit.empty() || length->unit == "px")) {
            refusal = "its dashes may be measured in plain units only";
            return std::nullopt;
        }
        period += length->value;
        ++count;
        at = end;
    }
    // An empty list, or one of zeros alone, makes no dashes and is not refused.
    if (period <= 0) return std::nullopt;
    // SVG repeats an odd list to make it even, so that dashes and gaps swap places the second
    // time: 5 3 2 adds up to 10 but repeats after 20, while 5 3 repeats after 8.
    return count % 2 == 1 ? 2 * period : period;
}

}  // namespace pelloran
