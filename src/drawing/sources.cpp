#include "drawing/sources.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>
#include <set>
#include <sstream>

#include "drawing/quantity.h"
#include "drawing/vocabulary.h"
#include "stage/fault.h"

namespace pelloran {
namespace {

constexpr int deepestNesting = 64;
/// Each takes memory while the drawing lasts.
constexpr std::size_t mostElements = 100'000;
// Bounds on what a drawing may cost to hold and to paint, in bytes.
constexpr std::size_t mostStyleBytes = 16 << 10;
constexpr std::size_t mostDefinitionBytes = 16 << 20;
/// Laying out words is slow: in characters.
constexpr std::size_t mostText = 10'000;
/// Larger letters overflow the text layout, which then ends the program; smaller ones that the
/// fonts cannot make fail only where they are painted.
constexpr double largestFont = 1e6;

/// Where "url(" next begins, in any case, as CSS reads it.
std::size_t findUrl(std::string_view text, std::size_t from = 0) {
    constexpr std::string_view url = "url(";
    const auto same = [](char a, char b) { return std::tolower(a) == b; };
    const auto start = text.begin() + static_cast<std::ptrdiff_t>(std::min(from, text.size()));
    const auto found = std::search(start, text.end(), url.begin(), url.end(), same);
    return found == text.end() ? std::string_view::npos
                               : static_cast<std::size_t>(found - text.begin());
}

struct FontNumbers {
    double largest = 0;
    bool relative = false;
};

/// The largest number in a font declaration, "font-size: 20px", and whether it sizes the letters
/// by something other than pixels. Sizes relative to the letters around them multiply down the
/// nesting, and other units multiply the number, so either could grow past the bound unseen. A
/// number too large to read is too large.
FontNumbers fontNumbersOf(std::string_view declaration) {
    const std::string_view name = declaration.substr(0, declaration.find_first_of(":=\"' "));
    const bool sizing = name == "font" || name == "font-size";
    FontNumbers found{.relative =
                          sizing && (declaration.find("larger") != std::string_view::npos ||
                                     declaration.find("smaller") != std::string_view::npos)};
    const auto isNumeral = [&](std::size_t at) {
        return std::isalnum(static_cast<unsigned char>(declaration[at])) != 0 ||
               declaration[at] == '.';
    };
    for (std::size_t at = 0; at < declaration.size(); ++at) {
        if (std::isdigit(static_cast<unsigned char>(declaration[at])) == 0) continue;
        const std::size_t from = at > 0 && declaration[at - 1] == '.' ? at - 1 : at;
        std::string_view rest = declaration.substr(from);
        const auto quantity = takeQuantity(rest);
        if (!quantity) {
            found.largest = std::numeric_limits<double>::infinity();
            break;
        }
        found.largest = std::max(found.largest, std::abs(quantity->value));
        // A number begins a word: the digits in a family's name are no size.
        const bool beginsWord = from == 0 || !isNumeral(from - 1);
        if (sizing && beginsWord && !quantity->unit.empty() && !isUnit(quantity->unit, "px"))
            found.relative = true;
        at = declaration.size() - rest.size() - 1;
    }
    return found;
}

/// Each font declaration of a style: "font-size: 20px".
template <typename Visit>
void forEachFontDeclaration(std::string_view style, Visit visit) {
    for (auto at = style.find("font"); at != std::string_view::npos; at = style.find("font", at)) {
        const std::size_t end = std::min(style.find_first_of(";}", at), style.size());
        visit(style.substr(at, end - at));
        at = end;
    }
}

/// Where each line of the text begins.
std::vector<std::size_t> lineStarts(std::string_view text) {
    std::vector<std::size_t> starts{0};
    for (std::size_t at = text.find('\n'); at != std::string_view::npos;
         at = text.find('\n', at + 1))
        starts.push_back(at + 1);
    return starts;
}

std::string lineAt(const SourceFile& file, const std::vector<std::size_t>& starts,
                   std::ptrdiff_t offset) {
    const auto line = std::ranges::upper_bound(starts, static_cast<std::size_t>(offset));
    return file.name + ':' + std::to_string(line - starts.begin());
}

}  // namespace

Sources::Sources(std::vector<SourceFile> files) {
    std::string styles;
    for (SourceFile& source : files) {
        files_.emplace_back().source = std::move(source);
        parse(files_.back(), styles);
    }
    styles_ = std::make_shared<const std::string>(std::move(styles));
    for (const File& file : files_) checkReferences(file.document.document_element());
}

pugi::xml_node Sources::find(const std::string& id) const {
    const auto found = byId_.find(id);
    return found == byId_.end() ? pugi::xml_node{} : found->second;
}

pugi::xml_node Sources::target(pugi::xml_node use) const {
    const std::string href = use.attribute("href").value();
    if (href.empty()) fail(use, "it has no href");
    return find(href.substr(1));
}

std::string Sources::describe(pugi::xml_node node) const {
    const auto file = std::ranges::find_if(
        files_, [&](const File& candidate) { return candidate.document == node.root(); });
    std::string element = node.name();
    for (const char* key : {"id", "data-name"}) {
        if (const auto name = node.attribute(key)) element += std::string(" ") + name.value();
    }
    return lineAt(file->source, file->lineStarts, node.offset_debug()) + ": <" + element + '>';
}

void Sources::fail(pugi::xml_node node, const std::string& reason) const {
    throw Fault(describe(node) + ": " + reason);
}

std::string Sources::definitionsFor(std::span<const pugi::xml_node> users) const {
    std::string text = "<defs>";
    std::set<std::string> seen;
    std::vector<pugi::xml_node> open(users.begin(), users.end());
    while (!open.empty()) {
        const pugi::xml_node node = open.back();
        open.pop_back();
        open.insert(open.end(), node.begin(), node.end());
        for (const std::string& reference : references(node)) {
            if (!seen.insert(reference).second) continue;
            open.push_back(find(reference.substr(1)));
            text += markup(open.back());
        }
    }
    // Only what is copied counts, so that words that need nothing can be written for ever.
    if ((definitionBytes_ += text.size() - std::string_view("<defs>").size()) > mostDefinitionBytes)
        throw Fault(files_.back().source.name + " and the files beside it refer to too much");
    return text + "</defs>";
}

void Sources::parse(File& file, std::string& styles) {
    const std::string& text = file.source.text;
    file.lineStarts = lineStarts(text);
    const pugi::xml_parse_result result = file.document.load_buffer(text.data(), text.size());
    if (!result) {
        throw Fault(lineAt(file.source, file.lineStarts, result.offset) + ": " +
                    result.description());
    }
    index(file.document.document_element(), 0, styles);
}

void Sources::index(pugi::xml_node node, int depth, std::string& styles) {
    const std::string_view element = node.name();
    if (!isAllowedElement(element)) fail(node, "drawings do not use this element");
    if (depth > deepestNesting) fail(node, "it is nested too deeply");
    if (++elements_ > mostElements) fail(node, "the drawing has too many elements");
    if (const auto id = node.attribute("id")) {
        const auto [first, fresh] = byId_.emplace(id.value(), node);
        if (!fresh) fail(node, "its id is taken by " + describe(first->second));
    }
    checkAttributes(node);
    if (element == "style") {
        uncomment(node);
        const std::string rules = markup(node);
        // Nor may it spell a reference in escapes.
        if (findUrl(rules) != std::string::npos ||
            rules.find_first_of("@\\") != std::string::npos) {
            fail(node, "a style may not refer to anything");
        }
        const std::string declarations = ownWords(node);
        if (const auto refusal = refusalOf(declarations, true)) fail(node, *refusal);
        noteDashes(declarations, true);
        if ((styles += rules).size() > mostStyleBytes) fail(node, "the styles are too long");
    }
    checkCost(node);
    for (const pugi::xml_node child : node) {
        if (child.type() == pugi::node_element) index(child, depth + 1, styles);
    }
    // A symbol is painted as a plain group, without the viewport that SVG would cut it to.
    if (element == "symbol" && !node.attribute("overflow"))
        node.append_attribute("overflow") = "visible";
}

/// Keeps only what the painter may read, spelled as it will read it.
void Sources::checkAttributes(pugi::xml_node node) {
    std::vector<pugi::xml_attribute> dropped;
    for (pugi::xml_attribute attribute : node.attributes()) {
        const std::string_view name = attribute.name();
        if (const std::string value = paintedValue(name, attribute.value());
            value != attribute.value())
            attribute.set_value(value.c_str());
        const auto [verdict, reason] = verdictOn(name, attribute.value());
        if (verdict == Verdict::refused) fail(node, reason);
        if (verdict == Verdict::dropped) dropped.push_back(attribute);
        if (name == "style") noteDashes(attribute.value(), false);
        if (name == "stroke-dasharray")
            noteDashes(std::string(name) + ':' + attribute.value(), false);
    }
    for (const pugi::xml_attribute attribute : dropped) node.remove_attribute(attribute);
}

/// Leaves a style sheet's rules as one text without comments, which is what is checked.
void Sources::uncomment(pugi::xml_node style) {
    const std::string rules = withoutComments(ownWords(style));
    for (pugi::xml_node child = style.first_child(); child;) {
        const pugi::xml_node next = child.next_sibling();
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            style.remove_child(child);
        child = next;
    }
    style.append_child(pugi::node_pcdata).set_value(rules.c_str());
}

void Sources::noteDashes(std::string_view declarations, bool rules) {
    forEachDeclaration(
        declarations, rules, [this](std::string_view property, std::string_view value) {
            std::string refusal;
            const auto period =
                property == "stroke-dasharray" ? dashPeriod(value, refusal) : std::nullopt;
            if (period && (shortestDash_ == 0 || *period < shortestDash_)) shortestDash_ = *period;
        });
}

/// What would be too slow to lay out or more than the font library can do.
void Sources::checkCost(pugi::xml_node node) {
    const std::string_view element = node.name();
    if (element == "text" || element == "tspan") {
        const std::size_t length = ownWords(node).size();
        if (length > longestText) fail(node, "its text is too long");
        if ((textLength_ += length) > mostText) fail(node, "the drawing holds too much text");
    }
    double font = 0;
    bool relative = false;
    const auto check = [&](std::string_view declaration) {
        const FontNumbers numbers = fontNumbersOf(declaration);
        font = std::max(font, numbers.largest);
        relative = relative || numbers.relative;
    };
    if (element == "style") forEachFontDeclaration(markup(node), check);
    for (const pugi::xml_attribute attribute : node.attributes()) {
        const std::string_view name = attribute.name();
        if (name.starts_with("font")) check(std::string(name) + '=' + attribute.value());
        if (name == "style") forEachFontDeclaration(attribute.value(), check);
    }
    if (font > largestFont) fail(node, "its letters are too large");
    largestFontSize_ = std::max(largestFontSize_, font);
    if (relative) fail(node, "its letters may be sized in pixels only");
}

void Sources::checkReferences(pugi::xml_node node) const {
    for (const std::string& reference : references(node)) {
        if (!reference.starts_with('#') || !find(reference.substr(1))) {
            fail(node, "it refers to " + reference + ", which is not in the drawing");
        }
    }
    for (const pugi::xml_node child : node) checkReferences(child);
}

std::string ownWords(pugi::xml_node node) {
    std::string words;
    for (const pugi::xml_node child : node) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            words += child.value();
    }
    return words;
}

std::vector<std::string> references(pugi::xml_node node) {
    std::vector<std::string> found;
    for (const pugi::xml_attribute attribute : node.attributes()) {
        const std::string_view value = attribute.value();
        if (std::string_view(attribute.name()).ends_with("href")) found.emplace_back(value);
        for (auto at = findUrl(value); at != std::string_view::npos; at = findUrl(value, at)) {
            at += 4;
            found.emplace_back(value.substr(at, value.find(')', at) - at));
        }
    }
    return found;
}

std::string markup(pugi::xml_node node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

}  // namespace pelloran
