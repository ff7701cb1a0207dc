/*
 * Tests how settings are read from TOML files and which addresses reach the browser. Texts go into
 * a scratch directory and are read by calling readSettings or by running the program. The outcome
 * is then compared as a Settings value, an exception, an exit status or the lines left on a
 * QuietDevice. A mistake in a setting is fatal and told with file and line, whereas a file refused
 * as a whole leaves one line and the defaults.
 */
#include <sys/stat.h>

#include "host/settings_file.h"
#include "host/system.h"
#include "support/refused_toml.h"
#include "support/scratch.h"

namespace pelloran {
namespace {

using testing::HasSubstr;

TEST(SettingsFile, ChangesWhatItNamesAndTheExampleChangesNothing) {
    const Scratch scratch;
    QuietDevice console;
    // The dotted key must come before the table header, or TOML would place it inside
    // links.walkthroughs. The key level12 arrives as the number 12 in the map.
    const Settings settings = readSettings(
        scratch.write(
            "s.toml",
            "adverts.video = ''\n[links.walkthroughs]\nlevel12 = 'https://example.org/12'"),
        console);
    EXPECT_EQ(settings.adverts.video, "");
    EXPECT_EQ(settings.adverts.banner, Settings{}.adverts.banner);
    EXPECT_EQ(settings.links.walkthroughs.at(12), "https://example.org/12");

    const Settings example = readSettings(PELLORAN_SOURCE "/settings.example.toml", console);
    EXPECT_EQ(example.adverts.interstitial, Settings{}.adverts.interstitial);
}

TEST(SettingsFile, AMistakeEndsTheProgramWithFileLineReasonAndStatusTwo) {
    const Scratch scratch;
    const std::pair<const char*, const char*> mistakes[]{
        {"\n[links]\nshop = ''", "s.toml:3: unknown key links.shop"},
        {"[sound]", "s.toml:1: unknown key sound"},
        {"\n[[packages]]\nbase_address = ''", "s.toml:2: packages is a section: [packages]"},
        {"links.walkthroughs = 'x'", "s.toml:1: links.walkthroughs is a section"},
        {"[adverts]\nbanner = 7", "s.toml:2: adverts.banner must be a text"},
        {"links.game_page = 'file:///etc/passwd'", "s.toml:1: links.game_page must be an http"},
        {"\n\nlinks = = 3", "s.toml:3: "},
    };
    for (const auto& [text, message] : mistakes) {
        scratch.write("s.toml", text);
        const auto [status, output] = scratch.run("pelloran --settings s.toml");
        EXPECT_EQ(status, 2) << text;
        EXPECT_THAT(output, testing::HasSubstr(message));
    }
    EXPECT_EQ(scratch.run("pelloran --settings missing.toml").status, 2);
    // Opening a named pipe to read it blocks until a writer comes, so its kind must be found out
    // before it is opened.
    mkfifo((scratch.path() / "pipe.toml").c_str(), 0666);
    EXPECT_THAT(scratch.run("pelloran --settings pipe.toml"),
                testing::FieldsAre(2, HasSubstr("pipe.toml:1: it is not a file")));
}

/// It is read as the download reads it: a named pipe would hold the download up for ever, and a
/// large file would take its time and memory.
TEST(SettingsFile, AnExtraAuthorityThatIsNoSmallFileIsAMistakeWithFileAndLine) {
    const Scratch scratch;
    mkfifo((scratch.path() / "pipe.pem").c_str(), 0666);
    // The size is 1048577 bytes, a single byte over the limit of 1 MiB.
    std::filesystem::resize_file(scratch.write("large.pem", ""), (1 << 20) + 1);
    const std::pair<const char*, const char*> files[]{
        {"pipe.pem", "it is not a file"},
        {".", "it is not a file"},
        {"large.pem", "it is larger than 1 MiB"},
        {"missing.pem", "there is no such file"},
    };
    QuietDevice console;
    for (const auto& [file, reason] : files) {
        const std::string named = (scratch.path() / file).string();
        const auto settings = scratch.write(
            "s.toml", "[packages]\nextension = '.zip'\nextra_authority = '" + named + "'\n");
        EXPECT_THAT([&] { readSettings(settings, console); },
                    testing::ThrowsMessage<SettingsError>(testing::EndsWith(
                        "s.toml:3: packages.extra_authority names " + named + ": " + reason)));
    }
    // A lone header line is no whole certificate, yet it is accepted: reading the settings checks
    // the kind and size of this file, not its contents.
    scratch.write("small.pem", "-----BEGIN CERTIFICATE-----\n");
    const auto settings = scratch.write(
        "s.toml", "packages.extra_authority = '" + (scratch.path() / "small.pem").string() + "'");
    EXPECT_EQ(readSettings(settings, console).packages.extraAuthority,
              scratch.path() / "small.pem");
}

TEST(SettingsFile, OneTooLargeOrTooDeepIsNotReadAndTheDefaultsHold) {
    const Scratch scratch;
    for (const auto& [reason, text] : refusedToml()) {
        QuietDevice console;
        // The banner is set ahead of the refused text, so that a default banner shows that nothing
        // of the file was used, not even its valid start.
        const Settings settings =
            readSettings(scratch.write("s.toml", "adverts.banner = ''\n" + text), console);
        EXPECT_EQ(settings.adverts.banner, Settings{}.adverts.banner);
        EXPECT_THAT(console.lines, testing::ElementsAre(testing::AllOf(
                                       HasSubstr("s.toml is refused"), HasSubstr(reason))));
    }
}

TEST(Browser, IsOnlyGivenWebAddresses) {
    QuietDevice console;
    for (const char* address :
         {"file:///bin/sh", "--help", "javascript:1", "https://a b", "https://a\n"}) {
        SystemBrowser(console).open(address);
    }
    // The size must match the number of addresses above: one line for each refusal.
    EXPECT_THAT(console.lines,
                testing::AllOf(testing::SizeIs(5),
                               testing::Each(testing::StartsWith("not a web address"))));
}

}  // namespace
}  // namespace pelloran
