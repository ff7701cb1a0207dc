#pragma once

#include <functional>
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

/// CSS with its comments taken out, each left as a space, so that no brace or semicolon in one can
/// part what the checks read from what is painted. Strings stay as they stand.
std::string withoutComments(std::string_view css);

/// The value as the painter is to be given it: without comments where it reads the value as CSS.
std::string paintedValue(std::string_view name, std::string_view value);

using DeclarationVisit = std::function<void(std::string_view property, std::string_view value)>;

/// Calls `visit` for each declaration of a style attribute, or of the rules of a style sheet if
/// `rules`, with their selectors left out; false if braces do not part them into rules, one
/// after another, or if an attribute has any. The text is without comments.
bool forEachDeclaration(std::string_view text, bool rules, const DeclarationVisit& visit);

/// The length of a dash pattern: of the dashes and gaps once over, or twice if they are an odd
/// number, as the painter repeats them. Nothing for `none` or all zeros, which draw no dashes; a
/// refusal if it holds anything but plain numbers, whose length could be any.
std::optional<double> dashPeriod(std::string_view value, std::string& refusal);

}  // namespace pelloran
