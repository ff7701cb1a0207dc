/*
 * Checks that what the renderer paints ahead is drawn later without painting again. Board counts
 * its bands, so the first two tests look ahead, note the counts, then show and move clips and
 * expect the counts unchanged; the last expects them to stay at zero. The fixture draws once
 * before any looking ahead, with the hall in sight, the room on the other frame and the panel just
 * past the right edge.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "drawing/pixels.h"
#include "stage/stage.h"
#include "support/software_screen.h"

namespace pelloran {
namespace {

/// A solid rectangle that counts how often a band of it is painted.
class Board final : public Artwork {
public:
    Board(double width, double height) : size_{0, 0, width, height} {}

    Rect bounds() const override { return size_; }
    void paint(const Affine& /*toPixels*/, const Pixels& target) const override {
        ++bands;
        std::fill_n(target.data, target.width * target.height, 0xFF336699U);
    }

    // Atomic because bands are painted on worker threads, and mutable because paint() is const.
    mutable std::atomic<int> bands = 0;

private:
    Rect size_;
};

Placement placed(std::string name, std::shared_ptr<const Artwork> artwork,
                 std::vector<bool> frames) {
    Placement placement;
    placement.name = std::move(name);
    placement.artwork = std::move(artwork);
    placement.frames = std::move(frames);
    return placement;
}

/// A scene of two views, the hall and the room, and a panel that slides in from the right.
class PaintingAhead : public testing::Test, protected SoftwareScreen {
protected:
    PaintingAhead() {
        auto panelSymbol = std::make_shared<Symbol>();
        panelSymbol->placements = {placed("", panelBoard, {true})};
        auto scene = std::make_shared<Symbol>();
        scene->frameCount = 2;
        scene->placements = {placed("", hall, {true, false}), placed("", room, {false, true})};
        Placement panelPlacement = placed("panel", nullptr, {true, true});
        panelPlacement.symbol = panelSymbol;
        panelPlacement.transform = Affine::translation({1280, 100});
        scene->placements.push_back(panelPlacement);
        top = &stage.root().add(scene, "top");
        renderer.draw(stage.root());
    }

    // Waits until the renderer has no work ahead left. The counts are final only then: read
    // earlier, they would miss bands still being painted, which would then pass for painting done
    // while drawing.
    void lookAhead(const std::vector<Prospect>& prospects) {
        renderer.paintAhead(prospects);
        while (renderer.workAhead()) std::this_thread::yield();
    }

    std::shared_ptr<Board> hall = std::make_shared<Board>(1280, 720);
    std::shared_ptr<Board> room = std::make_shared<Board>(1280, 720);
    std::shared_ptr<Board> panelBoard = std::make_shared<Board>(900, 500);
    Stage stage;
    Clip* top = nullptr;
};

TEST_F(PaintingAhead, AViewOrASlideThatWasPaintedAheadIsDrawnWithoutPaintingAgain) {
    Clip& panel = (*top)["panel"];
    lookAhead({{top, 2, top->transform(), {}},
               {&panel, 1, Affine::translation({200, 100}), {}, panel.transform()}});
    const int roomBands = room->bands;
    const int panelBands = panelBoard->bands;
    EXPECT_GT(roomBands, 0);
    EXPECT_GT(panelBands, 0);

    top->show(2);
    panel.tween({.position = Point{200, 100}}, 500ms);
    // 40 steps of 16 ms make 640 ms, so the frames cover the whole 500 ms slide and a few at rest
    // after it.
    for (int frame = 0; frame < 40; ++frame) {
        renderer.draw(stage.root());
        stage.advance(16ms);
    }
    EXPECT_EQ(room->bands, roomBands);
    EXPECT_EQ(panelBoard->bands, panelBands);
}

TEST_F(PaintingAhead, AViewThatGrowsIntoAPlacePaintedAheadIsDrawnFromThatPaintingAtOnce) {
    top->setScale(0.5);
    renderer.draw(stage.root());
    // The pose in which the tween below ends. The prospect gives it together with the present
    // transform at 0.5, and the sizes between the two are expected to need no painting either.
    const Affine grown = top->posed({.scale = 0.75});
    Clip& panel = (*top)["panel"];
    // Second, so that it is kept packed.
    lookAhead({{&panel, 1, panel.transform(), {}}, {top, 2, grown, {}, top->transform()}});
    const int roomBands = room->bands;
    EXPECT_GT(roomBands, 0);

    top->show(2);
    top->tween({.scale = 0.75}, 500ms);
    for (int frame = 0; frame < 40; ++frame) {
        renderer.draw(stage.root());
        stage.advance(16ms);
    }
    EXPECT_EQ(room->bands, roomBands) << "nor at any size on the way";
}

TEST_F(PaintingAhead, NothingIsPaintedAheadThatTheCacheWouldHaveToLetGo) {
    // Far more screens than the cache holds packed, in layers.
    auto deep = std::make_shared<Symbol>();
    std::vector<std::shared_ptr<Board>> boards;
    // Each layer has a board of its own, since a shared one could be painted once and drawn 60
    // times.
    for (int layer = 0; layer < 60; ++layer) {
        boards.push_back(std::make_shared<Board>(1280, 720));
        deep->placements.push_back(placed("", boards.back(), {true}));
    }
    Clip& far = stage.root().add(deep, "far");
    far.setVisible(false);
    // The order matters. The first test shows that the room is painted ahead when it leads the
    // list; here it follows a prospect that does not fit, and is passed over with it.
    lookAhead({{&far, 1, {}, {}}, {top, 2, top->transform(), {}}});
    for (const auto& board : boards) EXPECT_EQ(board->bands, 0) << "not even in part";
    EXPECT_EQ(room->bands, 0) << "nor what comes after it";
}

}  // namespace
}  // namespace pelloran
