/*
 * Plays the hidden-object round in batches from a randomly ordered list. offerBatch() puts five
 * objects on the strip and arms them after a delay; a press calls find(), and the fifth find leads
 * to endBatch(), which clears the batch and then offers the next or goes to end_page.
 */
#include "levels/level1/bonus_stage.h"

#include "shell/mainclass.h"
#include "stage/names.h"

namespace pelloran::level1 {
namespace {

/// The objects are numbered on from the items, whose strip their icons share.
constexpr int firstObject = 14;
constexpr int lastObject = 33;
constexpr std::size_t batchSize = Strip::pageSize;
constexpr std::size_t objectsToFind = 3 * batchSize;
constexpr double soughtAlpha = 0.5;

}  // namespace

BonusStage::BonusStage(Scene& scene, const Glow& foundGlow) : scene_(scene), foundGlow_(foundGlow) {
    for (int object = firstObject; object <= lastObject; ++object)
        scene_.strip().icon(object).disarm();
}

void BonusStage::start() {
    rarray_ = randomNumber::generateRandom(firstObject, lastObject, scene_.shell().random());
    offerBatch(500ms);
}

// Runs after each find and on each entry to a main view, as a sought object may lie in the other
// one; objects not in this view are skipped.
void BonusStage::bonushit() {
    const auto inView = [this](int object) {
        return scene_.clip().find(numbered("bonus", object));
    };
    for (const int object : sought_) {
        if (Clip* clip = inView(object)) clip->on(Event::press, [this, object] { find(object); });
    }
    for (const int object : found_) {
        if (Clip* clip = inView(object)) clip->setVisible(false);
    }
}

void BonusStage::offerBatch(Duration armingDelay) {
    // `found_` holds 0, 5 or 10 objects here, so the batches are entries 0 to 4, 5 to 9 and 10 to
    // 14; the last five of the twenty are not asked for.
    for (const int object : std::span(rarray_).subspan(found_.size(), batchSize)) {
        scene_.strip().add(object);
        scene_.strip().icon(object).setAlpha(soughtAlpha);
    }
    scene_.clip().after(armingDelay, [this] {
        // Everything on the strip becomes sought, so it must hold only this batch.
        sought_ = scene_.strip().items();
        bonushit();
    });
}

void BonusStage::find(int object) {
    found_.insert(object);
    bonushit();
    Clip& icon = scene_.strip().icon(object);
    icon.setAlpha(1);
    icon.setGlow(foundGlow_);
    if (found_.size() % batchSize == 0) scene_.clip().after(200ms, [this] { endBatch(); });
}

void BonusStage::endBatch() {
    for (const int object : sought_) scene_.release(object);
    scene_.clip().after(200ms, [this] {
        if (found_.size() < objectsToFind) return offerBatch(1500ms);
        scene_.clip().after(500ms, [this] { scene_.goTo("end_page"); });
    });
}

}  // namespace pelloran::level1
