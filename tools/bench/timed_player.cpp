#include "bench/timed_player.h"

#include <thread>
#include <utility>

#include "stage/names.h"

namespace pelloran {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Duration displayFrame = std::chrono::ceil<Duration>(1.0s / Scheduler::framesPerSecond);
/// The longest that a player looks at a picture before touching it.
constexpr auto longestLook = 3s;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Reading a pixel back makes the driver finish whatever it has only queued.
void awaitPicture(SDL_Renderer* renderer) {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

}  // namespace

TimedPlayer::TimedPlayer(Window& window, int level) : window_(window) {
    goToButtonOf(level);
    const Point button = pointOn(numbered("levl", level));
    const Clock::time_point chosen = Clock::now();
    touch(button);
    wait(10ms);
    timings_ = {};
    timings_.firstPicture = millisecondsSince(chosen - 10ms);
    lateBefore_ = window_.renderer().latePaintings();
    paintingBefore_ = window_.renderer().paintingTime();
    wait(100ms);
}

Timings TimedPlayer::timings() const {
    Timings all = timings_;
    all.latePaintings = window_.renderer().latePaintings() - lateBefore_;
    all.paintingTime = std::chrono::duration<double, std::milli>(window_.renderer().paintingTime() -
                                                                 paintingBefore_)
                           .count();
    return all;
}

void TimedPlayer::deliver(const Callback& input) {
    const std::string before = place();
    const Point finger = stage().pointer();
    const bool dragging = stage().fingerDown();
    if (!dragging) lookAround();
    const auto cost = measure(input);
    if (!cost) return;
    if (dragging && stage().pointer() != finger) timings_.movingFrames.push_back(cost->own);
    if (place() != before) count(*cost);
}

/// A move runs in real time, since its sharp pictures are painted meanwhile. The rest is skipped.
void TimedPlayer::pass(Duration time) {
    const Duration end = stage().now() + time;
    do {
        const bool moving = stage().moving();
        const Clock::time_point begun = Clock::now();
        const Duration quiet = stage().nextDue().value_or(end) - stage().now();
        const Duration step = std::min(moving ? displayFrame : quiet, end - stage().now());
        // As the frame loop does before a pause, once for each picture.
        if (!moving && step >= std::chrono::milliseconds(Renderer::restingPause) &&
            std::exchange(rested_, stage().revision()) != stage().revision()) {
            window_.renderer().rest();
        }
        const std::string before = place();
        const auto cost = measure([&] { stage().advance(step); });
        // The frame on which a move leads on to another view is that view's first picture.
        if (cost && place() != before) {
            count(*cost);
        } else if (cost && moving) {
            timings_.movingFrames.push_back(cost->own);
        }
        if (moving) std::this_thread::sleep_until(begun + step);
    } while (stage().now() < end);
}

std::optional<TimedPlayer::Cost> TimedPlayer::measure(const Callback& work) {
    const std::uint64_t revision = stage().revision();
    const std::uint64_t paintings = window_.renderer().paintingsBegun();
    const Clock::time_point begun = Clock::now();
    work();
    if (stage().revision() == revision) return std::nullopt;
    window_.renderer().draw(stage().root());
    const double own = millisecondsSince(begun);
    awaitPicture(window_.sdl());
    SDL_RenderPresent(window_.sdl());
    return Cost{own, millisecondsSince(begun), window_.renderer().paintingsBegun() == paintings};
}

/// The first picture of a view.
void TimedPlayer::count(const Cost& view) {
    if (!seen_.insert(place()).second) return timings_.knownViews.push_back(view.finished);
    timings_.newViews.push_back(view.finished);
    if (view.painted) timings_.newViewsPaintedAhead.push_back(view.finished);
}

/// The view, with the panel that is open over it.
std::string TimedPlayer::place() const {
    if (!scene()) return screen();
    const int item = scene()->closeUps().openItem();
    return item ? numbered("panel of item ", item) : std::string(scene()->view());
}

/// Before a touch, the player looks at the picture while what it may lead to is painted ahead, as
/// the frame loop would have it, and then touches. Like the frame loop, the game comes to rest once
/// that is done.
void TimedPlayer::lookAround() {
    Renderer& renderer = window_.renderer();
    if (!stage().moving()) renderer.paintAhead(stage().prospects());
    bool more = true;
    for (const Clock::time_point begun = Clock::now();
         (more = renderer.workAhead()) && Clock::now() - begun < longestLook;) {
        std::this_thread::sleep_for(1ms);
    }
    if (!more) renderer.rest();
    renderer.stopAhead();
}

}  // namespace pelloran
