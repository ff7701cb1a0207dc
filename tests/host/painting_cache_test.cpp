#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <thread>

#include "drawing/pixels.h"
#include "host/painting_cache.h"

namespace pelloran {
namespace {

/// Solid green, `height` pixels tall, counting how often a band of it is painted. Until `gate`
/// opens, painting it holds up the worker that does it.
class Strip final : public Artwork {
public:
    explicit Strip(double height, std::atomic<bool>* gate = nullptr)
        : height_(height), gate_(gate) {}

    Rect bounds() const override { return {0, 0, 10, height_}; }
    void paint(const Affine& /*toPixels*/, const Pixels& target) const override {
        ++bands;
        if (gate_) gate_->wait(false);
        std::fill_n(target.data, target.width * target.height, 0xFF00FF00U);
    }

    mutable std::atomic<int> bands = 0;

private:
    double height_;
    std::atomic<bool>* gate_;
};

Sprite spriteOf(const std::shared_ptr<Strip>& artwork) {
    Sprite sprite;
    sprite.artwork = artwork;
    return sprite;
}

class Caching : public testing::Test {
protected:
    /// Begins a painting of the whole of `artwork` in the frame in hand, or finds the one begun.
    Painting& want(const std::shared_ptr<Strip>& artwork) {
        cache.meet({spriteOf(artwork)});
        Painting::Subject whole;
        whole.region = artwork->bounds();
        return cache.obtain(artwork, whole.region, whole);
    }
    /// Wants it and waits for it to be uploaded.
    std::size_t use(const std::shared_ptr<Strip>& artwork) {
        Painting& painting = want(artwork);
        painting.finish(renderer.get());
        return painting.bytes();
    }
    bool kept(const std::shared_ptr<Strip>& artwork) {
        return !cache.atHand(spriteOf(artwork)).empty();
    }

    SdlPointer<SDL_Surface> surface{
        owned(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGB888), "a surface")};
    SdlPointer<SDL_Renderer> renderer{
        owned(SDL_CreateSoftwareRenderer(surface.get()), "a renderer")};
    std::shared_ptr<Strip> a = std::make_shared<Strip>(10);
    std::shared_ptr<Strip> b = std::make_shared<Strip>(10);
    std::shared_ptr<Strip> c = std::make_shared<Strip>(10);
    std::atomic<bool> open = false;
    PaintingCache cache;  // last, so that its workers end before the artwork does
};

TEST_F(Caching, AFrameKeepsAllItUsesOverABudgetOfOneByteAndTheNextFrameLetsItGo) {
    use(a);
    use(b);
    cache.trim(1);
    EXPECT_TRUE(kept(a));
    EXPECT_TRUE(kept(b));

    use(b);
    cache.trim(1);
    EXPECT_FALSE(kept(a));
    EXPECT_TRUE(kept(b));
    EXPECT_EQ(b->bands, 1) << "a painting that was kept is not painted again";
}

TEST_F(Caching, OverBudgetWhatWentUnusedLongestGoesFirst) {
    const std::size_t two = 2 * use(a);
    cache.trim(two);
    use(b);
    cache.trim(two);
    use(a);
    use(c);
    cache.trim(two);
    EXPECT_TRUE(kept(a));
    EXPECT_FALSE(kept(b));
    EXPECT_TRUE(kept(c));
}

TEST_F(Caching, BandsQueuedForAPaintingThatHasGoneAreNotPainted) {
    // More bands than there are workers, so that every worker is held up.
    const auto gate = std::make_shared<Strip>(8 * 192, &open);
    cache.meet({spriteOf(gate), spriteOf(a)});  // measured while the workers are free
    use(c);
    want(gate);
    want(a);
    cache.trim(std::numeric_limits<std::size_t>::max());
    cache.trim(0);
    ASSERT_FALSE(kept(c));

    open = true;
    open.notify_all();
    // A band's job holds the artwork until it has been done.
    while (a.use_count() > 1) std::this_thread::yield();
    EXPECT_EQ(a->bands, 0);
}

}  // namespace
}  // namespace pelloran
