#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>

#include "drawing/pixels.h"
#include "host/painting.h"

namespace pelloran {
namespace {

using namespace std::chrono_literals;

/// Every pixel its own, many of them see-through, over several bands and columns of tiles. Until
/// `gate` opens, painting a band holds up the worker that does it.
class Noise final : public Artwork {
public:
    Rect bounds() const override { return {0, 0, 420, 300}; }
    void paint(const Affine& toPixels, const Pixels& target) const override {
        ++bands;
        gate.wait(false);
        const auto left = static_cast<int>(toPixels.offset().x);
        const auto top = static_cast<int>(toPixels.offset().y);
        for (int y = 0; y < target.height; ++y) {
            for (int x = 0; x < target.width; ++x) {
                const auto at = static_cast<std::uint32_t>((x - left) * 7 + (y - top) * 131);
                const std::uint32_t alpha = at * 2654435761U >> 24;
                const std::uint32_t grey = (at * 40503U >> 8) % (alpha + 1);
                target.data[y * target.width + x] = alpha << 24 | grey << 16 | grey << 8 | grey;
            }
        }
    }

    mutable std::atomic<int> bands = 0;
    std::atomic<bool> gate = true;
};

class PackedPainting : public testing::Test {
protected:
    Painting paint(Painting::Form form, Painting::ColourOrder order = Painting::ColourOrder::argb) {
        Painting::Subject whole;
        whole.region = noise->bounds();
        return {workers, noise, whole, 1, WorkerPool::Urgency::now, form, order};
    }
    /// The screen, once the painting is drawn on it alone.
    std::vector<std::uint32_t> drawn(Painting& painting) {
        painting.finish(renderer.get());
        SDL_SetRenderDrawColor(renderer.get(), 0x20, 0x40, 0x60, 0xFF);
        SDL_RenderSetClipRect(renderer.get(), nullptr);
        SDL_RenderClear(renderer.get());
        const SDL_Rect all{0, 0, surface->w, surface->h};
        SDL_RenderSetClipRect(renderer.get(), &all);
        painting.draw(renderer.get(), {}, 1);
        const auto* pixels = static_cast<const std::uint32_t*>(surface->pixels);
        return {pixels, pixels + surface->w * surface->h};
    }

    SdlPointer<SDL_Surface> surface{owned(
        SDL_CreateRGBSurfaceWithFormat(0, 420, 300, 32, SDL_PIXELFORMAT_RGB888), "a surface")};
    SdlPointer<SDL_Renderer> renderer{
        owned(SDL_CreateSoftwareRenderer(surface.get()), "a renderer")};
    std::shared_ptr<Noise> noise = std::make_shared<Noise>();
    WorkerPool workers;  // last, so that they end before the artwork does
};

TEST_F(PackedPainting, WhatIsRevivedIsPixelForPixelWhatWasPaintedAndIsNotPaintedAgain) {
    Painting direct = paint(Painting::Form::textures);
    const std::vector<std::uint32_t> expected = drawn(direct);

    struct Case {
        const char* how;
        Painting::Form form;
        bool letGo;     // of its textures, once they are made
        bool gateShut;  // revived while its bands are still being painted
    };
    for (const auto& [how, form, letGo, gateShut] : {
             Case{"textures let go", Painting::Form::textures, true, false},
             Case{"painted packed", Painting::Form::packed, false, false},
             Case{"revived while it is painted", Painting::Form::packed, false, true},
         }) {
        SCOPED_TRACE(how);
        noise->bands = 0;
        noise->gate = !gateShut;
        Painting painting = paint(form);
        // Time for its bands to be done before they are taken, so that they come packed only.
        if (!gateShut) std::this_thread::sleep_for(100ms);
        if (letGo) {
            drawn(painting);
            painting.letTexturesGo();
            EXPECT_EQ(painting.bytes(), 0U);
            EXPECT_GT(painting.packedBytes(), 0U);
        }
        painting.revive();
        if (letGo || gateShut) {
            EXPECT_EQ(painting.onlyUnpacking(), letGo) << "it need not be painted again";
        }
        noise->gate = true;
        noise->gate.notify_all();
        EXPECT_EQ(drawn(painting), expected);
        EXPECT_EQ(painting.bytes(), direct.bytes());
        EXPECT_EQ(noise->bands, 2) << "each band once, and not again";
    }
}

TEST_F(PackedPainting, InTheOrderOfColoursOfOpenGlItDrawsTheSamePicture) {
    Painting cairos = paint(Painting::Form::textures);
    Painting openGls = paint(Painting::Form::packed, Painting::ColourOrder::abgr);
    openGls.revive();
    const std::vector<std::uint32_t> expected = drawn(cairos);
    const std::vector<std::uint32_t> seen = drawn(openGls);
    ASSERT_EQ(seen.size(), expected.size());
    int worst = 0;  // SDL rounds its blends a little differently in the one order
    for (std::size_t at = 0; at < seen.size(); ++at) {
        for (int shift = 0; shift < 32; shift += 8) {
            const int one = static_cast<int>(seen[at] >> shift & 0xFF);
            const int other = static_cast<int>(expected[at] >> shift & 0xFF);
            worst = std::max(worst, std::abs(one - other));
        }
    }
    EXPECT_LE(worst, 3);
}

}  // namespace
}  // namespace pelloran
