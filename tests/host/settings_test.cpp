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
    mkfifo((scratch.path() / "pipe.toml").c_str(), 0666);
    EXPECT_THAT(scratch.run("pelloran --settings pipe.toml"),
                testing::FieldsAre(2, HasSubstr("pipe.toml:1: it is not a file")));
}

TEST(SettingsFile, OneTooLargeOrTooDeepIsNotReadAndTheDefaultsHold) {
    const Scratch scratch;
    for (const auto& [reason, text] : refusedToml()) {
        QuietDevice console;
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
    EXPECT_THAT(console.lines,
                testing::AllOf(testing::SizeIs(5),
                               testing::Each(testing::StartsWith("not a web address"))));
}

}  // namespace
}  // namespace pelloran
