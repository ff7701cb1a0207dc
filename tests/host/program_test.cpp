#include <cairo.h>
#include <fmt/core.h>

#include <cstring>

#include "support/scratch.h"

namespace pelloran {
namespace {

using testing::HasSubstr;

/// Installs the build into `installed`, in the directory of the command. The build tree keeps one
/// list of what was last installed, which installs take turns to write.
const std::string install =
    "flock '" PELLORAN_BUILD "/install.lock' cmake --install '" PELLORAN_BUILD
    "' --prefix installed >/dev/null";

TEST(Program, InstalledAndWithoutSoundItIsPlayedIntoALevelAndLeftByTheBackKey) {
    const Scratch scratch;
    const auto [status, output] =
        scratch.run(install +
                    " && "
                    // The graphics driver keeps memory to the end that cannot be told from a leak.
                    "ASAN_OPTIONS=detect_leaks=0 '" PELLORAN_SOURCE
                    "/tests/host/on_screen.sh' 1280x720 "
                    "'" PELLORAN_SOURCE "/tests/host/real_window.sh' installed/bin/pelloran");
    EXPECT_EQ(status, 0) << output;
    EXPECT_THAT(output, HasSubstr("no sound"));
}

struct Icon {
    int width;
    int height;
    /// Pixels that are neither clear nor opaque: the edges of shapes off the pixel grid.
    int partlyCovered;
};

Icon readIcon(const std::filesystem::path& png) {
    cairo_surface_t* surface = cairo_image_surface_create_from_png(png.c_str());
    Icon icon{cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface), 0};
    const unsigned char* data = cairo_image_surface_get_data(surface);
    for (int y = 0; data && y < icon.height; ++y) {
        for (int x = 0; x < icon.width; ++x) {
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, data + y * cairo_image_surface_get_stride(surface) + x * 4, 4);
            const std::uint32_t alpha = pixel >> 24;
            icon.partlyCovered += alpha != 0 && alpha != 255 ? 1 : 0;
        }
    }
    cairo_surface_destroy(surface);
    return icon;
}

TEST(Program, InstalledItHasAMenuEntryIconsAndMetadataThatValidate) {
    const Scratch scratch;
    const auto [status, output] = scratch.run(
        install +
        " && cd installed && "
        "desktop-file-validate share/applications/*.desktop && "
        "appstreamcli validate-tree --no-net . && grep -h ^Exec= share/applications/*.desktop");
    ASSERT_EQ(status, 0) << output;
    EXPECT_THAT(output,
                HasSubstr("Exec=\"" + (scratch.path() / "installed/bin/pelloran").string()));
    // Beside the game, which paints level packages with it.
    EXPECT_TRUE(std::filesystem::exists(scratch.path() / "installed/bin/pelloran-painter"));

    const auto icons = scratch.path() / "installed/share/icons/hicolor";
    EXPECT_TRUE(std::filesystem::exists(icons / "scalable/apps/invalid.pelloran.Pelloran.svg"));
    // The small sizes are drawn on their own pixel grid, not shrunk from the large drawing.
    for (const int side : {16, 22, 24, 32, 48, 128, 512}) {
        const auto png = icons / fmt::format("{0}x{0}/apps/invalid.pelloran.Pelloran.png", side);
        const Icon icon = readIcon(png);
        EXPECT_EQ(std::pair(icon.width, icon.height), std::pair(side, side)) << png;
        if (side <= 32) {
            EXPECT_EQ(icon.partlyCovered, 0) << png;
        }
    }
}

TEST(Program, WithoutADisplayItEndsWithOneLineThatGivesTheReason) {
    // No display named, one that no server answers on, and drivers that show nothing. A game
    // that took any for a display would play on unseen.
    for (const auto& [environment, reason] :
         {std::pair{"", "not available"},
          {"DISPLAY=:65535", "not available"},
          {"SDL_VIDEODRIVER=dummy", "only its dummy video driver"},
          {"SDL_VIDEODRIVER=offscreen", "only its offscreen video driver"}}) {
        const auto [status, output] =
            Scratch().run(std::string("env -u DISPLAY -u WAYLAND_DISPLAY ") + environment +
                          " ASAN_OPTIONS=detect_leaks=0 timeout 30 pelloran");
        EXPECT_EQ(status, 1) << environment;
        EXPECT_THAT(output, testing::MatchesRegex("pelloran: there is no display to open a window "
                                                  "on: [^\n]*" +
                                                  std::string(reason) + "[^\n]*\n"))
            << environment;
    }
}

TEST(Program, AnswersHelpAndVersion) {
    const auto [status, output] = Scratch().run("pelloran --help && pelloran --version");
    EXPECT_EQ(status, 0);
    EXPECT_THAT(output, testing::AllOf(HasSubstr("--windowed"), HasSubstr("Pelloran 1.")));
}

TEST(Tune, LastsHalfAMinuteAndLoopsWithoutAClick) {
    const std::string wave = readFile(PELLORAN_BUILD "/share/pelloran/tune.wav").substr(44);
    std::vector<std::int16_t> samples(wave.size() / 2);
    std::memcpy(samples.data(), wave.data(), wave.size());
    EXPECT_GE(samples.size(), 30U * 2 * 44100);

    EXPECT_LT(std::ranges::max(samples), 32767) << "clipped";

    // The step from the end back to the start is no larger than those that lead up to it.
    int largestStep = 0;
    for (std::size_t at = samples.size() - 1001; at < samples.size(); at += 2) {
        largestStep = std::max(largestStep, std::abs(samples[at] - samples[at - 2]));
    }
    EXPECT_LE(std::abs(samples[1] - samples.back()), largestStep);
}

}  // namespace
}  // namespace pelloran
