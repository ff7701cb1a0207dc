/*
 * Checks that drawing does not wait for artwork from outside, which is measured and painted on
 * other threads, and that it appears once both are done. Gates inside the test artwork hold those
 * threads at a chosen step, so that a test can look at the picture before and after. The fixture
 * puts the game's own artwork on the left half of a stage and the gated one on the right, then
 * reads single pixels. The last two tests stand apart: one drives the painting cache directly, the
 * other compares words placed by a confined painter with those placed in this process.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <future>

#include "drawing/library.h"
#include "drawing/pixels.h"
#include "host/confined_painter.h"
#include "host/painting_cache.h"
#include "stage/stage.h"
#include "support/software_screen.h"

namespace pelloran {
namespace {

using namespace std::chrono_literals;

/// Lets a thread by once it is opened.
class Gate {
public:
    explicit Gate(bool open) : open_(open) {}
    void pass() const { open_.wait(false); }
    void open() {
        open_ = true;
        // Storing true is not enough: a thread asleep in pass() is sure to wake only when
        // notified.
        open_.notify_all();
    }
    // Holds up later callers only; a thread that is already past goes on.
    void close() { open_ = false; }

private:
    std::atomic<bool> open_;
};

/// Solid red artwork from outside, which is measured and painted only once its gates let the
/// threads that do it by.
class Slow final : public Artwork {
public:
    // Blocks at the gate and sets the flag only afterwards, while measured() reads the flag
    // without waiting.
    Rect bounds() const override {
        measuring.pass();
        measuredYet = true;
        return {640, 0, 640, 720};
    }
    void paint(const Affine& /*toPixels*/, const Pixels& target) const override {
        painting.pass();
        std::fill_n(target.data, target.width * target.height, 0xFFFF0000U);
    }
    bool outside() const override { return true; }
    bool measured() const override { return measuredYet; }

    // Shut from the start, unlike the painting gate, so a test that is to hold the painting must
    // close that one itself beforehand.
    mutable Gate measuring{false};
    mutable Gate painting{true};
    mutable std::atomic<bool> measuredYet = false;
};

/// The game's own, in blue, on the left.
class Board final : public Artwork {
public:
    Rect bounds() const override { return {0, 0, 640, 720}; }
    void paint(const Affine& /*toPixels*/, const Pixels& target) const override {
        std::fill_n(target.data, target.width * target.height, 0xFF0000FFU);
    }
};

constexpr std::uint32_t background = 0x171320;

class FromOutside : public testing::Test, protected SoftwareScreen {
protected:
    /// Each in a clip of its own.
    FromOutside() {
        auto symbol = std::make_shared<Symbol>();
        for (const auto& [name, artwork] :
             {std::pair<std::string, std::shared_ptr<const Artwork>>{"board", board},
              {"slow", slow}}) {
            auto holder = std::make_shared<Symbol>();
            Placement& drawn = holder->placements.emplace_back();
            drawn.artwork = artwork;
            drawn.frames = {true};
            Placement& placement = symbol->placements.emplace_back();
            placement.name = name;
            placement.symbol = holder;
            placement.frames = {true};
        }
        top = &stage.root().add(symbol, "top");
    }
    // This body runs before the members go, so threads held at a gate are let out even when an
    // assertion ended the test early.
    ~FromOutside() override {
        slow->measuring.open();
        slow->painting.open();
    }

    /// Draws a picture, which must not wait for the painters.
    void draw() {
        // Drawn on another thread so that a wait at a gate can be timed. After 5 seconds the gates
        // are opened, without which get() below would never return.
        auto drawing = std::async(std::launch::async, [this] {
            renderer.draw(stage.root());
            // SDL may queue what is drawn; the flush carries it out, so that colourAt reads the
            // finished picture.
            SDL_RenderFlush(sdl.get());
        });
        if (drawing.wait_for(5s) == std::future_status::timeout) {
            ADD_FAILURE() << "the picture waits for the painters";
            slow->measuring.open();
            slow->painting.open();
        }
        drawing.get();
    }
    /// Draws again once something has come from outside.
    void drawOnceArrived() {
        const auto begun = std::chrono::steady_clock::now();
        // After 10 seconds it draws all the same, and leaves the caller's checks to fail rather
        // than hang.
        while (!renderer.outsideArrived() && std::chrono::steady_clock::now() - begun < 10s)
            std::this_thread::sleep_for(2ms);
        draw();
    }
    /// Draws pictures as the frame loop does, until nothing is to come from outside.
    void drawUntilAllArrived() {
        draw();
        const auto begun = std::chrono::steady_clock::now();
        while (renderer.awaitingOutside() && std::chrono::steady_clock::now() - begun < 10s) {
            if (renderer.outsideArrived()) draw();
            std::this_thread::sleep_for(2ms);
        }
    }
    /// In stage units.
    std::uint32_t colourAt(int x, int y) const {
        // The surface is half the stage's size each way, so the point 900, 300 is read at column
        // 450 of row 150. The mask drops the top byte, which holds no colour.
        const auto* pixels = static_cast<const std::uint32_t*>(surface->pixels);
        return pixels[y / 2 * surface->w + x / 2] & 0xFFFFFF;
    }

    std::shared_ptr<Board> board = std::make_shared<Board>();
    std::shared_ptr<Slow> slow = std::make_shared<Slow>();
    Stage stage;
    Clip* top = nullptr;
};

TEST_F(FromOutside, APictureShowsTheGamesOwnAtOnceAndWhatIsFromOutsideOnceItIsMeasuredAndPainted) {
    slow->painting.close();
    draw();
    EXPECT_EQ(colourAt(300, 300), 0x0000FFU);
    EXPECT_EQ(colourAt(900, 300), background) << "before it is measured";
    EXPECT_TRUE(renderer.awaitingOutside());

    // The next picture finds the bounds known, but the painting is still held at the second gate.
    slow->measuring.open();
    drawOnceArrived();
    EXPECT_EQ(colourAt(900, 300), background) << "before it is painted";
    EXPECT_TRUE(renderer.awaitingOutside());

    slow->painting.open();
    drawUntilAllArrived();
    EXPECT_EQ(colourAt(900, 300), 0xFF0000U);
    EXPECT_FALSE(renderer.awaitingOutside());
}

TEST_F(FromOutside, AClipThatChangesSizeEveryFrameKeepsOnePaintingAtATimeComingAndShowsTheLast) {
    slow->measuring.open();
    drawUntilAllArrived();
    ASSERT_EQ(colourAt(900, 300), 0xFF0000U);
    const std::uint64_t begun = renderer.paintingsBegun();

    slow->painting.close();
    // The scale falls from 0.98 to 0.80. At the last, the artwork's box runs from 512 to 1024
    // across, so x = 700 lies inside it on every frame.
    for (int frame = 1; frame <= 10; ++frame) {
        (*top)["slow"].setScale(1 - 0.02 * frame);
        draw();
        EXPECT_EQ(colourAt(700, 300), 0xFF0000U) << "stretched, on frame " << frame;
    }
    // The first new size took the one painting, which is held at its gate, and the nine sizes
    // after it began none.
    EXPECT_EQ(renderer.paintingsBegun(), begun + 1);

    slow->painting.open();
    drawUntilAllArrived();
    // The second painting is for the last scale, 0.80; the sizes passed over in between are never
    // painted.
    EXPECT_EQ(renderer.paintingsBegun(), begun + 2) << "for the size in hand, once it can be";
    EXPECT_EQ(colourAt(700, 300), 0xFF0000U);
}

// The words of a text field that a script changes every frame are let go before the painters come
// to them.
TEST(FromOutsideMeasures, OfArtworkLetGoBeforeItsTurnAreNotTaken) {
    PaintingCache cache(Painting::ColourOrder::argb, false);
    const auto spriteOf = [](const std::shared_ptr<const Artwork>& artwork) {
        Sprite sprite;
        sprite.artwork = artwork;
        return sprite;
    };
    // Their gates are shut, so a thread that begins to measure one stays there, and the artwork
    // met next still awaits its turn.
    const std::vector holding{std::make_shared<Slow>(), std::make_shared<Slow>()};
    cache.meet({spriteOf(holding[0]), spriteOf(holding[1])});
    auto dropped = std::make_shared<Slow>();
    const std::weak_ptr<Slow> watched = dropped;
    // The sprite is a temporary that ends with this statement, so after the reset only the cache
    // could keep the artwork alive.
    cache.meet({spriteOf(dropped)});
    dropped.reset();
    EXPECT_TRUE(watched.expired()) << "its measure, still to come, holds it";
    // Lets any measure that is under way finish before the cache is destroyed.
    for (const auto& slow : holding) slow->measuring.open();
}

/// Words anchored at their middle and end, by attribute, by class, and in chunks of tspans.
const char* const anchoredWords = R"svg(<svg>
    <style>.ends { text-anchor:end }</style>
    <g id="top" font-family="Quicksand" font-size="40">
      <text x="200" y="90" text-anchor="middle" transform="scale(.9 1)">Pelloran</text>
      <g class="ends"><text x="200" y="140">Find <tspan font-weight="bold">your way</tspan></text></g>
      <text y="190" text-anchor="end"><tspan x="100">Out</tspan><tspan x="300" text-anchor="middle">now</tspan></text>
    </g></svg>)svg";

std::vector<std::uint32_t> stretchedWords(std::shared_ptr<const DocumentPainter> painter) {
    const auto drawing = Drawing({{"words.svg", anchoredWords}}, {}, std::move(painter));
    // The scale of 2.2 is across only: an anchor at x = 200 comes to column 440 of the 880, unless
    // its text has a transform of its own.
    std::vector<std::uint32_t> picture(880 * 200);
    drawing.symbol("top")->placements.front().artwork->paint(Affine::scaling(2.2, 1),
                                                             {picture.data(), 880, 200});
    return picture;
}

TEST(FromOutsideWords, ArePlacedByThePainterJustAsInTheGamesOwnProcess) {
    const std::vector<std::uint32_t> here = stretchedWords(nullptr);
    // Two blank pictures would be equal as well, so the words must first be seen to leave a mark.
    EXPECT_TRUE(std::ranges::any_of(here, [](std::uint32_t pixel) { return pixel != 0; }));
    EXPECT_TRUE(stretchedWords(std::make_shared<ConfinedPainter>(painterProgram())) == here)
        << "the painter's measures place the words elsewhere than this process does";
}

}  // namespace
}  // namespace pelloran
