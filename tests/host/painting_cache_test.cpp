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
    /// Wants it, and waits for it to be uploaded and packed.
    std::size_t use(const std::shared_ptr<Strip>& artwork) {
        Painting& painting = want(artwork);
        painting.finish(renderer.get());
        while (!painting.packed()) std::this_thread::yield();
        return painting.bytes();
    }
    bool kept(const std::shared_ptr<Strip>& artwork) {
        return !cache.atHand(spriteOf(artwork)).empty();
    }
    /// Puts the whole of `artwork` into the plan in hand, if it fits in `room`.
    bool plan(const std::shared_ptr<Strip>& artwork, std::size_t& room,
              Painting::Form form = Painting::Form::packed) {
        cache.meet({spriteOf(artwork)});
        Painting::Subject whole;
        whole.region = artwork->bounds();
        const std::size_t cost = cache.costOf(artwork, whole.region, whole);
        if (cost > room) return false;
        room -= cost;
        cache.plan(artwork, whole.region, whole, form);
        return true;
    }
    void finishPlan() {
        for (Painting* painting : cache.planned()) painting->finish(renderer.get());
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

// Looking a painting up counts as using it, so each of these looks only once its frames are over.
TEST_F(Caching, AFrameKeepsAllItUsesOverABudgetOfOneByte) {
    use(a);
    use(b);
    cache.trim(1);
    EXPECT_TRUE(kept(a));
    EXPECT_TRUE(kept(b));
}

TEST_F(Caching, OverBudgetTheNextFrameLetsGoWhatItDoesNotUse) {
    use(a);
    use(b);
    cache.trim(1);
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

TEST_F(Caching, APaintingAtHandCountsAsUsedByTheFrame) {
    const std::size_t one = use(a);
    cache.trim(one);
    ASSERT_TRUE(kept(a));  // as a sprite that is being scaled finds it
    use(b);
    cache.trim(one);
    EXPECT_TRUE(kept(a)) << "the next frame of the move needs it again";
}

TEST_F(Caching, APlanTakesWhatFitsBesideWhatIsInSightAndKeepsItUntilTheNextPlan) {
    use(a);
    cache.trim(0, 0);
    Painting::Subject whole;
    whole.region = a->bounds();
    std::size_t room = 3 * Painting::expectedPackedBytes(whole) - cache.packedInSight();
    cache.beginPlan();
    EXPECT_TRUE(plan(b, room));
    EXPECT_TRUE(plan(a, room)) << "in sight already, so it takes no room";
    EXPECT_TRUE(plan(c, room));
    const auto d = std::make_shared<Strip>(10);
    EXPECT_FALSE(plan(d, room));
    cache.endPlan();
    finishPlan();
    for (int frame = 0; frame < 3; ++frame) {
        use(d);
        cache.trim(0, 0);
    }
    EXPECT_EQ(cache.planned().size(), 2U) << "what a plan holds is not let go for lack of room";
    EXPECT_FALSE(kept(a));

    cache.beginPlan();
    plan(c, room);
    cache.endPlan();
    use(d);
    cache.trim(0, 0);
    use(b);
    use(c);
    EXPECT_EQ(b->bands, 2) << "left out of the new plan, it is the first to go";
    EXPECT_EQ(c->bands, 1);
}

TEST_F(Caching, APlanKeepsAsTexturesOnlyWhatItWantsAtHand) {
    const std::size_t all = std::numeric_limits<std::size_t>::max();
    use(a);
    use(b);
    cache.trim(all);
    use(c);
    cache.trim(all);
    std::size_t room = all;
    cache.beginPlan();
    plan(a, room);
    plan(b, room, Painting::Form::textures);
    cache.endPlan();
    use(c);
    cache.trim(0, all);
    EXPECT_EQ(cache.planned().size(), 2U);
    EXPECT_FALSE(kept(a)) << "wanted packed, it gives way like any other as textures";
    EXPECT_TRUE(kept(b));
}

TEST_F(Caching, WhatAStoppedPlanWantedAtHandGivesWayBeforeTheFrameIsUploaded) {
    const std::size_t one = use(a);
    cache.trim(one);
    std::size_t room = std::numeric_limits<std::size_t>::max();
    cache.beginPlan();
    plan(b, room, Painting::Form::textures);
    cache.endPlan();
    finishPlan();
    Painting& ahead = *cache.planned().front();
    while (!ahead.packed()) std::this_thread::yield();
    use(a);
    cache.trim(one);

    want(c);  // a touch led elsewhere
    cache.stopPlan();
    EXPECT_EQ(ahead.form(), Painting::Form::packed);
    EXPECT_EQ(b->bands, 1) << "it is kept packed";
}

TEST_F(Caching, WhatWasLetGoBeforeItWasEverDrawnIsNotPaintedAheadAgainUntilAFrameWantsIt) {
    const std::size_t one = use(a);
    const std::size_t all = std::numeric_limits<std::size_t>::max();
    const auto replan = [&] {
        std::size_t room = all;
        cache.beginPlan();
        plan(b, room);
        cache.endPlan();
        finishPlan();
    };
    cache.trim(all);
    replan();
    cache.beginPlan();
    cache.endPlan();
    cache.trim(all);
    use(a);
    cache.trim(one, 0);  // b goes for want of room, never drawn
    ASSERT_EQ(b->bands, 1);

    replan();
    EXPECT_EQ(b->bands, 1);
    EXPECT_EQ(cache.planned().size(), 0U);

    use(b);
    cache.trim(all);
    use(a);
    cache.trim(one, 0);
    replan();
    EXPECT_EQ(b->bands, 3) << "once wanted, it is painted ahead like any other";
}

TEST_F(Caching, WhatAPlanHasNotFinishedIsGivenUpOnATouchOrANewPlanUnlessItIsDrawn) {
    const auto gate = std::make_shared<Strip>(8 * 192, &open);
    cache.meet({spriteOf(gate), spriteOf(a), spriteOf(b)});
    std::size_t room = std::numeric_limits<std::size_t>::max();
    cache.beginPlan();
    plan(gate, room);
    plan(a, room);
    plan(b, room);
    cache.endPlan();
    want(b);  // drawn while it is still being painted
    cache.stopPlan();
    cache.beginPlan();
    cache.endPlan();
    EXPECT_EQ(cache.planned().size(), 0U);

    open = true;
    open.notify_all();
    want(b).finish(renderer.get());
    while (a.use_count() > 1) std::this_thread::yield();
    EXPECT_EQ(a->bands, 0);
    EXPECT_EQ(b->bands, 1);
}

TEST_F(Caching, TexturesLetGoStayPackedWithinTheirBudgetAndComeBackWithoutPainting) {
    use(a);
    const std::size_t two = 2 * want(a).packedBytes();
    cache.trim(0, two);
    use(b);
    cache.trim(0, two);
    EXPECT_FALSE(kept(a)) << "its textures went";
    use(c);
    cache.trim(0, two);  // a is the oldest of three, and goes whole

    EXPECT_GT(use(b), 0U);
    EXPECT_EQ(b->bands, 1);
    use(a);
    EXPECT_EQ(a->bands, 2);
}

TEST_F(Caching, APaintingKeptPackedDoesNotKeepItsArtwork) {
    auto ended = std::make_shared<Strip>(10);  // as a level's drawings are, when it ends
    use(ended);
    cache.trim(0);
    use(a);
    cache.trim(0);
    const std::weak_ptr<Strip> watched = ended;
    ended.reset();
    // A worker lets go of a band's job just after it has been done.
    for (int tries = 0; !watched.expired() && tries < 1000; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(watched.expired());
    use(b);  // and what it kept of the artwork goes without touching it
    EXPECT_EQ(b->bands, 1);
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
