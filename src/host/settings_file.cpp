/*
 * Turns a TOML settings file into a `Settings` value. A map from dotted key names to the strings
 * of one `Settings` object is built first; the parsed tables are then walked recursively, and each
 * key is looked up in that map, checked and written through the stored pointer. Keys that the file
 * leaves out keep their defaults. A mistake ends the reading with the file, the line and the
 * reason, so a half-filled object never reaches the caller.
 */
#include "host/settings_file.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <algorithm>
#include <map>

#include "host/system.h"
#include "host/toml_file.h"
#include "stage/names.h"

namespace pelloran {
namespace {

/// Every setting is a text, which may be empty.
struct Field {
    // Points into the `Settings` given to `fieldsOf`, which must stay in place for as long as the
    // map is used.
    std::string* value;
    // Null where any text will do.
    bool (*isValid)(std::string_view) = nullptr;
    // Completes the message "... must be ...".
    const char* expected = "a text";
    /// Why the file that it names cannot be used, if it names one.
    std::optional<std::string> (*unusable)(const std::string&) = nullptr;
};
using Fields = std::map<std::string, Field>;

bool isBaseAddress(std::string_view text) {
    return isWebAddress(text) && text.starts_with("https://") && text.ends_with('/');
}

// Only the first character may be a dot: ".zip" passes, ".tar.gz" does not. The letter is taken as
// unsigned because `std::isalnum` is undefined for negative values.
bool isExtension(std::string_view text) {
    return text.starts_with('.') && std::ranges::all_of(text.substr(1), [](unsigned char letter) {
               return std::isalnum(letter);
           });
}

bool isDigest(std::string_view text) {
    return text.size() == 64 &&
           std::ranges::all_of(text, [](unsigned char digit) { return std::isxdigit(digit); });
}

/// Read as the download will read it, so that a mistake shows at the start.
std::optional<std::string> unreadable(const std::string& file) {
    // The failure is returned, not thrown, so that `readTable` can add the place of the key that
    // names the file.
    try {
        if (!readGameFile(file)) return "there is no such file";
    } catch (const std::runtime_error& failure) {
        return failure.what();
    }
    return std::nullopt;
}

Fields fieldsOf(Settings& settings) {
    const auto link = [](std::string& value) {
        return Field{&value, isWebAddress, "an http or https address"};
    };
    Fields fields{
        {"adverts.banner", {&settings.adverts.banner}},
        {"adverts.interstitial", {&settings.adverts.interstitial}},
        {"adverts.video", {&settings.adverts.video}},
        {"links.game_page", link(settings.links.gamePage)},
        {"links.maker_page", link(settings.links.makerPage)},
        {"links.social_page", link(settings.links.socialPage)},
        {"packages.base_address",
         {&settings.packages.baseAddress, isBaseAddress, "an https address that ends in a slash"}},
        {"packages.extension",
         {&settings.packages.extension, isExtension, "a dot and letters or digits"}},
        {"packages.extra_authority",
         {&settings.packages.extraAuthority, nullptr, "a text", unreadable}},
    };
    for (int level = 1; level <= levelCount; ++level) {
        fields.emplace(numbered("links.walkthroughs.level", level),
                       link(settings.links.walkthroughs[level]));
    }
    // Built-in levels get no entry here, so a digest for one of them is reported as an unknown
    // key.
    for (int level = builtInLevelCount + 1; level <= levelCount; ++level) {
        fields.emplace(numbered("packages.digests.level", level),
                       Field{&settings.packages.digests[level], isDigest, "64 hexadecimal digits"});
    }
    return fields;
}

[[noreturn]] void reject(const toml::source_region& place, std::string_view reason) {
    throw SettingsError(
        fmt::format("{}:{}: {}", *place.path, std::max(place.begin.line, 1U), reason));
}

// Relies on the map's sorted order: the first key not below "links." is "links.game_page", so
// "links" is a section. For "link" the search also lands on "links.game_page", which does not
// start with "link.", so it is none.
bool isSection(const Fields& fields, const std::string& name) {
    const auto next = fields.lower_bound(name + '.');
    return next != fields.end() && next->first.starts_with(name + '.');
}

// `prefix` is empty or ends in a dot. The recursion enters only names that are sections of
// `fields`, so the file cannot drive it deeper than the known keys go.
void readTable(const toml::table& table, const std::string& prefix, const Fields& fields) {
    for (const auto& [key, node] : table) {
        const std::string name = prefix + std::string(key.str());
        if (isSection(fields, name)) {
            // [[packages]] reads as a list of sections, which nothing takes.
            if (!node.is_table())
                reject(key.source(), fmt::format("{0} is a section: [{0}]", name));
            readTable(*node.as_table(), name + '.', fields);
            continue;
        }
        const auto found = fields.find(name);
        if (found == fields.end()) reject(key.source(), "unknown key " + name);
        const Field& field = found->second;
        // Exact, so a number or a boolean is rejected and not converted to text. An empty text
        // skips both checks, which lets a setting be left blank.
        const auto text = node.value_exact<std::string>();
        if (!text || (!text->empty() && field.isValid && !field.isValid(*text))) {
            reject(node.source(), name + " must be " + field.expected);
        }
        if (const auto problem =
                !text->empty() && field.unusable ? field.unusable(*text) : std::nullopt)
            reject(node.source(), fmt::format("{} names {}: {}", name, *text, *problem));
        *field.value = *text;
    }
}

}  // namespace

Settings readSettings(const std::filesystem::path& file, Console& console) {
    std::optional<std::string> text;
    try {
        text = readTomlFile(file);
    } catch (const RefusedFile& refusal) {
        console.write(fmt::format("{} is refused ({}), and the defaults hold", file.string(),
                                  refusal.what()));
        return {};
    } catch (const std::runtime_error& failure) {
        throw SettingsError(fmt::format("{}:1: {}", file.string(), failure.what()));
    }
    // A missing file is an error, unlike a refused one, which leaves the defaults in force.
    if (!text) throw SettingsError(file.string() + ":1: there is no such file");
    Settings settings;
    try {
        // The file name given to the parser is what later messages find in each node's source
        // region.
        readTable(toml::parse(*text, file.string()), "", fieldsOf(settings));
    } catch (const toml::parse_error& failure) {
        reject(failure.source(), failure.description());
    }
    return settings;
}

}  // namespace pelloran
