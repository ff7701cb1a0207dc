/*
 * Draws stages offscreen and checks the pixels, and what becomes of artwork that fails or does not
 * fit. The first tests change the clips of one small drawing and read colours through colourAt(),
 * which asks for a new picture at each call and so sees the changes made before it. The later ones
 * build a symbol by hand from artwork that records how the renderer treated it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/offscreen.h"
#include "stage/fault.h"
#include "support/sketch.h"

namespace pelloran {
namespace {

/// Painted at half the stage's size.
class Rendering : public testing::Test, protected Sketch {
protected:
    Rendering()
        : Sketch(R"svg(
        <g id="top">
          <rect width="1280" height="720" fill="#000"/>
          <g data-name="room"><rect width="1280" height="720" fill="#00f"/><rect width="50" height="720" fill="#f00"/></g>
          <g data-name="chip" transform="translate(600 400)"><rect x="-40" y="-40" width="80" height="80" fill="#0f0" opacity=".999"/></g>
        </g>)svg") {}

    // Takes stage coordinates, x below 1280 and y below 720, and halves them for the picture: (48,
    // 100) reads column 24 of row 50. The halving must come before the multiplication by the
    // width, or an odd y would land half a row off.
    std::uint32_t colourAt(int x, int y) {
        const Pixels pixels = screen.picture(stage.root());
        return pixels.data[y / 2 * pixels.width + x / 2] & 0xFFFFFF;
    }

    Offscreen screen{640, 360};
};

TEST_F(Rendering, AZoomShowsThePictureAllTheWayAndEndsSharpAtSixteenTimes) {
    EXPECT_EQ(colourAt(48, 100), 0xFF0000U);
    top["room"].tween({.scale = 16}, 1s);
    // Five steps of 180 ms reach 900 ms of the 1 s tween, and the 100 ms after the loop end it.
    for (int step = 0; step < 5; ++step) {
        stage.advance(180ms);
        EXPECT_EQ(colourAt(10, 100), 0xFF0000U);
        EXPECT_EQ(colourAt(1270, 700), 0x0000FFU);
    }
    stage.advance(100ms);
    // The red strip is 50 wide, so at 16 times its edge lies at 800. In the picture these are the
    // neighbouring columns 399 and 400, which leaves no room for a blurred edge.
    EXPECT_EQ(colourAt(798, 100), 0xFF0000U);
    EXPECT_EQ(colourAt(800, 100), 0x0000FFU);
}

TEST_F(Rendering, LayersAboveAndLeftOfTheOriginArePaintedAndAlphaBlends) {
    // The point lies at (-30, -30) from the chip's own origin. An opacity of .999 lets a trace of
    // the room through, so green may fall just short of 0xFF.
    EXPECT_GE(colourAt(570, 370) >> 8, 0xFDU);
    top["room"].setVisible(false);
    top["chip"].setAlpha(0.5);
    EXPECT_NEAR(colourAt(570, 370) >> 8, 0x80, 3);
}

TEST_F(Rendering, AGlowFadesOutwardsAndLeavesTheClipItself) {
    top["room"].setVisible(false);
    top["chip"].setGlow(Glow{.colour = 0xFF0000, .blur = 12, .strength = 2, .quality = 3});
    const auto red = [&](int x) { return colourAt(x, 400) >> 16; };
    // The chip ends at x = 640: 600 is its centre, 642 and 648 lie in the glow, and 680 is beyond
    // its reach. With the room hidden, the red can come from the glow alone.
    EXPECT_LE(red(600), 1U);
    EXPECT_GT(red(642), red(648));
    EXPECT_GT(red(648), 0U);
    EXPECT_EQ(red(680), 0U);
}

TEST_F(Rendering, ACanvasDrawsOnlyWithAStyleAndClearingDropsIt) {
    Clip& room = top["room"];
    room.editCanvas().setStyle({10, 0xFFFFFF});
    room.editCanvas().moveTo({100, 100});
    room.editCanvas().lineTo({300, 300});
    EXPECT_EQ(colourAt(200, 200), 0xFFFFFFU);
    room.editCanvas().clear();
    room.editCanvas().lineTo({300, 300});
    EXPECT_EQ(colourAt(200, 200), 0x0000FFU);
}

/// Artwork that fails to paint, whose failure is taken care of or not.
struct Unpaintable final : Artwork {
    explicit Unpaintable(bool absorbed) : absorbed(absorbed) {}
    Rect bounds() const override { return {0, 0, 300, 300}; }
    void paint(const Affine& /*toPixels*/, const Pixels& /*target*/) const override {
        throw Fault("unpaintable");
    }
    // True tells the renderer that the failure is dealt with, and the picture is finished without
    // it; false makes picture() throw.
    bool absorb(const std::exception& error) const override {
        if (absorbed) reasons.emplace_back(error.what());
        return absorbed;
    }

    bool absorbed;
    mutable std::vector<std::string> reasons;
};

/// The game's own drawings have no one to hand the failure to: it ends the game, and its test.
TEST(Painting, AFailureIsHandedOnWhereItIsTakenCareOfAndElseIsAFault) {
    for (const bool absorbed : {true, false}) {
        const auto artwork = std::make_shared<Unpaintable>(absorbed);
        auto symbol = std::make_shared<Symbol>();
        symbol->placements.emplace_back().artwork = artwork;
        symbol->placements.back().frames = {true};
        Stage stage;
        stage.root().add(symbol, "top");
        Offscreen screen(640, 360);
        if (absorbed) {
            screen.picture(stage.root());
            EXPECT_THAT(artwork->reasons, testing::ElementsAre("unpaintable"));
        } else {
            EXPECT_THROW(screen.picture(stage.root()), Fault);
        }
    }
}

/// A whole screen of grey, from outside the game or not.
struct Sheet final : Artwork {
    explicit Sheet(bool outside) : outside(outside) {}
    Rect bounds() const override { return stageArea; }
    void paint(const Affine& /*toPixels*/, const Pixels& target) const override {
        std::fill(target.begin(), target.end(), 0xFF808080U);
        painted = true;
    }
    bool absorb(const std::exception& error) const override {
        if (outside) reasons.emplace_back(error.what());
        return outside;
    }

    bool outside;
    mutable std::atomic<bool> painted = false;
    mutable std::vector<std::string> reasons;
};

/// Sixteen screens are held in sight, and the game's own drawings are never held back.
TEST(Painting, ArtworkFromOutsidePastTheBudgetInSightIsNotPaintedAndItsSupplierIsTold) {
    for (const bool outside : {true, false}) {
        auto symbol = std::make_shared<Symbol>();
        std::vector<std::shared_ptr<Sheet>> sheets;
        for (int sheet = 0; sheet < 18; ++sheet) {
            sheets.push_back(std::make_shared<Sheet>(outside));
            symbol->placements.emplace_back().artwork = sheets.back();
            symbol->placements.back().frames = {true};
        }
        Stage stage;
        stage.root().add(symbol, "top");
        Offscreen screen(640, 360);
        screen.picture(stage.root());
        // A sheet takes 640 * 360 * 4 = 921,600 bytes at this size, and sixteen make 14,745,600,
        // which is 14 MB of 1024 * 1024 bytes, rounded down. With its border a sheet is 642 * 362
        // * 4 = 929,616 bytes, so fifteen take 13,944,240 and a sixteenth would go past.
        const auto painted =
            std::ranges::count_if(sheets, [](const auto& sheet) { return sheet->painted.load(); });
        // With their borders of a pixel, sixteen screens are a little more than fifteen pictures.
        EXPECT_EQ(painted, outside ? 15 : 18);
        const std::vector<std::string> told{"the paintings in sight need more than 14 MB"};
        EXPECT_EQ(sheets.back()->reasons, outside ? told : std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace pelloran
