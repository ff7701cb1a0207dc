#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "stage/effects.h"
#include "stage/prospect.h"
#include "stage/scheduler.h"
#include "stage/symbol.h"

namespace pelloran {

class Stage;

enum class Event {
    press,
    release,
    click,  ///< a press and a release on the same control
    move,   ///< the finger, which is down, moved while over the clip
};

/// What a clip can listen to on the whole screen.
enum class Signal { pointerMove, pointerRelease, tilt };

enum class Ease { out, inOut };

/// Where a tween ends; what is left out stays as it is.
struct Pose {
    std::optional<Point> position{};
    std::optional<double> scale{};
    std::optional<double> alpha{};
    Ease ease = Ease::out;
};

/// An object that lives exactly as long as the clip that it is attached to.
class Attachment {
public:
    Attachment() = default;
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;
    virtual ~Attachment() = default;
};

/// An instance of a symbol on the stage. Its timers, tweens and listeners end when it leaves.
class Clip : public std::enable_shared_from_this<Clip> {
public:
    using Visitor = std::function<void(Clip&)>;

    Clip(Stage& stage, Clip* parent, std::shared_ptr<const Symbol> symbol, std::string name);
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    // The tree.

    Stage& stage() const { return stage_; }
    const Symbol& symbol() const { return *symbol_; }
    const std::string& name() const { return name_; }
    Clip* parent() const { return parent_; }
    /// The names from the root down, joined by dots.
    std::string path() const;
    /// Whether the path ends in these whole names.
    bool pathEndsWith(std::string_view names) const;
    /// False once the clip has been removed; it is freed after the event in hand.
    bool onDisplay() const { return onDisplay_; }
    /// The clip at a dotted path below this one; a fault if there is none.
    Clip& operator[](std::string_view path) const;
    Clip* find(std::string_view path) const;
    /// The children named `stem` and 1, 2, ..., up to the first that is missing.
    std::vector<Clip*> series(std::string_view stem) const;
    /// Calls `visit` with this clip and every clip below it, which it must not remove.
    void forEach(const Visitor& visit);
    /// Builds a child on top of the others. `setUp` runs before any first step below it.
    Clip& add(std::shared_ptr<const Symbol> symbol, std::string name, const Visitor& setUp = {});
    /// Takes a clip made by `add` off the display.
    void remove();
    /// Ends the timers, tweens and playing of this clip and of all below it, which stay in place.
    void stopAll();
    /// Whether this clip or one below it has something running that only cancelling ends, beyond
    /// the steps of a tween or of playing.
    bool keepsRunning();

    template <class T, class... Arguments>
    T& attach(Arguments&&... arguments) {
        auto attachment = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        return static_cast<T&>(*attachments_.emplace_back(std::move(attachment)));
    }
    template <class T>
    T* attached() const {
        for (const auto& attachment : attachments_) {
            if (auto* found = dynamic_cast<T*>(attachment.get())) return found;
        }
        return nullptr;
    }

    // The timeline.

    int frame() const { return frame_; }
    int frameCount() const { return symbol_->frameCount; }
    std::string_view label() const;
    /// Shows a frame and stops there.
    void show(int frame);
    void show(std::string_view label);
    /// Shows the next frame, and the first after the last.
    void cycle() { show(frame_ % frameCount() + 1); }
    /// Shows a frame and runs on, one frame per display frame and round again, until `stop`.
    void playFrom(int frame);
    /// The same, but it stops on reaching `last`.
    void play(int first, int last);
    void stop();
    /// Adds a step that runs on every arrival on a frame, after its new children's first steps.
    void onFrame(Callback step) { frameSteps_.push_back(std::move(step)); }
    /// The first step of every clip that is built below this one.
    void onBuilt(Visitor step) { firstStep_ = std::move(step); }

    // The look.

    bool visible() const { return visible_; }
    /// Visible, inside visible clips only.
    bool shown() const { return visible_ && onDisplay_ && (!parent_ || parent_->shown()); }
    void setVisible(bool visible) { change(visible_, visible); }
    double alpha() const { return alpha_; }
    void setAlpha(double alpha) { change(alpha_, alpha); }
    const Affine& transform() const { return transform_; }
    void setTransform(const Affine& transform) { change(transform_, transform); }
    Point position() const { return transform_.offset(); }
    void setPosition(Point position) { setTransform(transform_.withOffset(position)); }
    double scale() const { return transform_.magnification(); }
    void setScale(double scale);
    double rotation() const;
    void setRotation(double degrees);
    const std::optional<Glow>& glow() const { return glow_; }
    void setGlow(const std::optional<Glow>& glow) { change(glow_, glow); }
    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    const LineCanvas& canvas() const { return canvas_; }
    LineCanvas& editCanvas();

    // Geometry.

    Affine toStage() const;
    /// The finger, in this clip's coordinates.
    Point pointer() const;
    /// In this clip's own coordinates.
    Rect bounds() const;
    Rect boundsOnStage() const { return toStage()(bounds()); }
    bool overlaps(const Clip& other) const {
        return boundsOnStage().overlaps(other.boundsOnStage());
    }

    // Touch.

    /// Arms the clip, replacing its handler for that event. An empty handler disarms it.
    void on(Event event, Callback handler) { handlers_.at(index(event)) = std::move(handler); }
    void disarm() { handlers_ = {}; }
    bool armed() const;
    /// Where the clip is touched in place of its bounds, in its parent's coordinates.
    const std::optional<Rect>& touchArea() const { return touchArea_; }
    void setTouchArea(const Rect& area) { touchArea_ = area; }
    /// A blocker swallows the touches that reach it.
    bool blocker() const { return blocker_; }
    /// Listens on the whole screen, replacing the earlier listener. An empty one stops listening.
    void listen(Signal signal, Callback listener) {
        listeners_.at(index(signal)) = std::move(listener);
    }
    /// Says, for as long as the clip is shown, what one touch may bring next. Replaces the earlier.
    void foresee(std::function<std::vector<Prospect>()> foresight) {
        foresight_ = std::move(foresight);
    }
    /// Keeps the clip's origin under the finger.
    void startDrag();
    void stopDrag() { dragged_ = false; }

    // Time.

    Scheduler::Ticket after(Duration delay, Callback callback);
    Scheduler::Ticket every(Duration period, Callback callback);
    Scheduler::Ticket eachFrame(Callback callback);
    void cancel(Scheduler::Ticket ticket);
    /// Where a tween to `to` would leave the clip.
    Affine posed(const Pose& to) const;
    /// Replaces the running tween, whose `done` is then never called.
    void tween(const Pose& to, Duration duration, Callback done = {});
    void stopTween();
    /// The transform at the end of the running tween.
    const Affine& destination() const { return tween_ ? tween_->to : transform_; }
    bool tweening() const { return tween_.has_value(); }

    /// One layer of the frame shown: artwork, or a clip.
    struct Layer {
        const Placement* placement = nullptr;  ///< none for a clip made by `add`
        std::shared_ptr<Clip> clip;
    };
    /// Bottom to top.
    std::span<const Layer> layers() const { return layers_; }
    /// A text field's picture.
    const std::shared_ptr<const Artwork>& lettering() const { return lettering_; }

private:
    friend class Stage;

    struct Tween {
        Affine to;
        Scheduler::Ticket steps;
        Scheduler::Ticket end;
    };
    using Clips = std::vector<std::shared_ptr<Clip>>;

    template <class Enum>
    static std::size_t index(Enum value) {
        return static_cast<std::size_t>(value);
    }
    template <class T>
    void change(T& member, const T& value) {
        if (member == value) return;
        member = value;
        touchPicture();
    }
    void touchPicture() const;

    void arrive(int frame);
    Clips layOut();
    std::shared_ptr<Clip> build(const Placement& placement);
    void start();
    void runSteps(const Clips& built);
    void leave();

    Stage& stage_;
    Clip* parent_;
    std::shared_ptr<const Symbol> symbol_;
    std::string name_;
    std::vector<Layer> layers_;
    bool onDisplay_ = true;
    bool started_ = false;

    int frame_ = 1;
    std::uint64_t arrivals_ = 0;
    Scheduler::Ticket playing_ = 0;
    std::vector<Callback> frameSteps_;
    Visitor firstStep_;

    Affine transform_;
    double alpha_ = 1;
    bool visible_ = true;
    std::optional<Glow> glow_;
    std::string text_;
    std::shared_ptr<const Artwork> lettering_;
    mutable bool letteringMeasured_ = false;  // counted once as a layout made
    LineCanvas canvas_;
    std::optional<Tween> tween_;

    std::optional<Rect> touchArea_;
    bool blocker_ = false;
    bool dragged_ = false;
    std::array<Callback, 4> handlers_;
    std::array<Callback, 3> listeners_;
    std::function<std::vector<Prospect>()> foresight_;

    std::vector<std::unique_ptr<Attachment>> attachments_;
};

}  // namespace pelloran
