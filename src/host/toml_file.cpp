#include "host/toml_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

namespace pelloran {
namespace {

/// Far beyond any real store or settings: the parser recurses by the level of nesting.
constexpr std::size_t deepest = 32;

/// Where the string that begins here ends, past its closing quotes, as the parser reads it.
std::size_t pastString(std::string_view text, std::size_t at) {
    const char quote = text[at];
    const std::size_t quotes = text.substr(at, 3) == std::string(3, quote) ? 3 : 1;
    const std::string_view close = text.substr(at, quotes);
    for (std::size_t next = at + quotes; next < text.size(); ++next) {
        if (quote == '"' && text[next] == '\\') {
            ++next;  // an escape, which may be of a quote
        } else if (text.substr(next, quotes) == close) {
            std::size_t end = next + quotes;
            // A multi-line string may end in one or two quotes of its own.
            while (quotes == 3 && end < next + 5 && end < text.size() && text[end] == quote) ++end;
            return end;
        } else if (quotes == 1 && text[next] == '\n') {
            return next;  // a mistake, at which the parser stops
        }
    }
    return text.size();
}

}  // namespace

std::size_t nestingOf(std::string_view text) {
    struct Open {
        char bracket;       // of an array or an inline table
        std::size_t depth;  // of that value
    };
    std::vector<Open> open;
    std::size_t tableDepth = 0;  // of the last table header
    std::size_t keysAt = 0;      // the depth of the table that the keys being read belong to
    std::size_t dots = 0;        // in the key or the header being read
    std::size_t here = 0;        // the depth of the value being read
    std::size_t brackets = 0;    // more than one in a header: an array of tables
    bool inKey = true;
    bool inHeader = false;
    std::size_t most = 0;
    const auto reach = [&most](std::size_t depth) { most = std::max(most, depth); };
    for (std::size_t at = 0; at < text.size(); ++at) {
        switch (text[at]) {
            case '"':
            case '\'':
                at = pastString(text, at) - 1;
                break;
            case '#':
                at = std::min(text.find('\n', at), text.size()) - 1;
                break;
            case '\n':
                if (!open.empty()) break;
                inKey = true;
                keysAt = tableDepth;
                dots = 0;
                break;
            case '.':
                if (inKey) ++dots;
                break;
            case '=':
                if (!inKey || inHeader) break;
                here = keysAt + dots + 1;
                reach(here);
                inKey = false;
                break;
            case '[':
                if (inHeader) {
                    ++brackets;
                } else if (inKey && open.empty()) {
                    inHeader = true;
                    brackets = 0;
                    dots = 0;
                } else if (!inKey) {
                    open.push_back({'[', here});
                    reach(++here);
                }
                break;
            case ']':
                if (inHeader) {
                    tableDepth = 1 + dots + brackets;
                    reach(tableDepth);
                    inHeader = false;
                    inKey = false;
                } else if (!open.empty() && open.back().bracket == '[') {
                    here = open.back().depth;
                    open.pop_back();
                }
                break;
            case '{':
                if (inKey) break;
                open.push_back({'{', here});
                keysAt = here;
                dots = 0;
                inKey = true;
                break;
            case '}':
                if (open.empty() || open.back().bracket != '{') break;
                here = open.back().depth;
                open.pop_back();
                inKey = false;
                break;
            case ',':
                if (open.empty()) break;
                if (open.back().bracket == '[') {
                    here = open.back().depth + 1;
                } else {
                    keysAt = open.back().depth;
                    dots = 0;
                    inKey = true;
                }
                break;
            default:
                break;
        }
    }
    return most;
}

std::optional<std::string> readTomlFile(const std::filesystem::path& file) {
    std::optional<std::string> text = readGameFile(file);
    if (text && nestingOf(*text) > deepest)
        throw RefusedFile(fmt::format("it nests tables and arrays more than {} deep", deepest));
    return text;
}

}  // namespace pelloran
