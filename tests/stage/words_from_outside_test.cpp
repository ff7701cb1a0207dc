/*
 * Checks that text whose size comes from a slow painter does not hold up the stage. A painter that
 * blocks until released stands in for the slow one, and the stage hands artwork to be measured to
 * a list instead of measuring it. The tests ask for bounds and touches before the measure, release
 * the painter, measure on another thread and then advance the stage so that it takes notice.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <future>

#include "drawing/library.h"
#include "stage/stage.h"
#include "stage/touch_map.h"

namespace pelloran {
namespace {

using namespace std::chrono_literals;

/// Measures only once it is let, as a painter that is busy or hung.
class HeldPainter final : public DocumentPainter {
public:
    Rect measure(const std::string& /*document*/) const override {
        // Returns at once when `let` is already true, so measures made after the release do not
        // block.
        let.wait(false);
        return {0, 0, 200, 50};
    }
    void paint(const std::string& /*document*/, const Pixels& /*target*/) const override {}
    std::vector<double> anchorMeasures(const std::string& /*content*/,
                                       const std::string& /*styles*/,
                                       std::size_t count) const override {
        return std::vector<double>(count);
    }
    void release() const {
        // The flag must be set before the wake-up, because a woken waiter looks at the value again
        // and would go back to sleep on false.
        let = true;
        let.notify_all();
    }

    mutable std::atomic<bool> let = false;
};

class WordsFromOutside : public testing::Test {
protected:
    WordsFromOutside() {
        // The test takes the part of the measuring thread: it keeps the artwork and decides itself
        // when `bounds` is called on it.
        stage.measureWith(
            [this](const std::shared_ptr<const Artwork>& artwork) { handed.push_back(artwork); });
        const Drawing drawing(
            {{"words.svg", "<svg><g id='top'><text data-name='t'>Old</text></g></svg>"}}, {},
            painter);
        field = &stage.root().add(drawing.symbol("top"), "top")["t"];
        // The field is armed with an empty handler so that a touch map can find it; otherwise the
        // null result before the measure would prove nothing.
        field->on(Event::press, [] {});
    }
    // Wakes any thread still waiting in `measure`, which would otherwise keep the test from
    // ending.
    ~WordsFromOutside() override { painter->release(); }

    /// The field's bounds and what a finger finds on it, which must not wait for the painter.
    std::pair<Rect, Clip*> asked() {
        // The question runs on its own thread so that a blocked answer can be noticed. After five
        // seconds the failure is recorded and the painter released, without which `get` would wait
        // for ever.
        auto asking = std::async(std::launch::async, [this] {
            return std::pair{field->bounds(), TouchMap(stage.root()).at({100, 20})};
        });
        if (asking.wait_for(5s) == std::future_status::timeout) {
            ADD_FAILURE() << "the game waits for the painter's measure of the words";
            painter->release();
        }
        return asking.get();
    }

    std::shared_ptr<HeldPainter> painter = std::make_shared<HeldPainter>();
    Stage stage;
    std::vector<std::shared_ptr<const Artwork>> handed;
    Clip* field = nullptr;
};

TEST_F(WordsFromOutside, CountForNothingUntilTheirMeasureComesAndThenTellTheStage) {
    field->setText("New");
    const auto [before, touched] = asked();
    EXPECT_TRUE(before.empty()) << "before their measure";
    EXPECT_EQ(touched, nullptr) << "before their measure";
    ASSERT_EQ(handed.size(), 1U) << "once, however often they are asked for";
    EXPECT_TRUE(stage.awaitingMeasures());

    const std::uint64_t revision = stage.revision();
    stage.advance(1ms);
    EXPECT_EQ(stage.revision(), revision) << "while their measure is still to come";
    painter->release();
    // Measures off the main thread and waits for the end of it; the revision moves only with the
    // next `advance`.
    std::async(std::launch::async, [&] { handed.front()->bounds(); }).get();
    stage.advance(1ms);
    EXPECT_GT(stage.revision(), revision) << "once it has come";
    EXPECT_FALSE(stage.awaitingMeasures());
    const auto [after, found] = asked();
    EXPECT_EQ(after.width, 200);
    EXPECT_EQ(found, field);
}

TEST_F(WordsFromOutside, LetGoBeforeTheirMeasureComesAreAwaitedNoMore) {
    field->setText("New");
    asked();
    field->setText("Newer");
    // The list still holds the first words' artwork. Both it and the field must let go before the
    // stage can stop waiting, and nobody has asked for the size of `Newer` yet.
    handed.clear();
    stage.advance(1ms);
    EXPECT_FALSE(stage.awaitingMeasures()) << "words let go are still awaited";
}

}  // namespace
}  // namespace pelloran
