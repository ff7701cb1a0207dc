#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pelloran {

/// Whether drawings may use the element. Everything else is too slow to paint, or could reach
/// outside the drawing.
bool isAllowedElement(std::string_view element);

/// What becomes of an attribute before the drawing is painted.
enum class Verdict {
    kept,
    dropped,  ///< in another namespace, which the painter would ignore or misread
    refused,
};

/// What becomes of an attribute, and why if it is refused. The painter reads most values as CSS,
/// in which an escape could spell a reference that no check here would see.
std::pair<Verdict, std::string> verdictOn(std::string_view name, std::string_view value);

/// Why the declarations of a `style` attribute, or the rules of a `<style>` if `rules`, may not be
/// painted; nothing if they may.
std::optional<std::string> refusalOf(std::string_view declarations, bool rules);

std::string_view trimmed(std::string_view text);

/// Calls `visit(property, value)` for each declaration, with the selectors of rules left out.
template <typename Visit>
void forEachDeclaration(std::string_view text, Visit visit) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find_first_of(";{}", at), text.size());
        // What comes before a brace is a selector, whose colons begin no value.
        if (end == text.size() || text[end] != '{') {
            const std::string_view declaration = text.substr(at, end - at);
            if (const std::size_t colon = declaration.find(':'); colon != std::string_view::npos)
                visit(trimmed(declaration.substr(0, colon)),
                      trimmed(declaration.substr(colon + 1)));
        }
        at = end + 1;
    }
}

/// The length of a dash pattern: of the dashes and gaps once over, or twice if they are an odd
/// number, as the painter repeats them. Nothing for `none` or all zeros, which draw no dashes; a
/// refusal if it holds anything but plain numbers, whose length could be any.
std::optional<double> dashPeriod(std::string_view value, std::string& refusal);

}  // namespace pelloran
