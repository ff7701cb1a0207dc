/*
 * Moves the picture of a room, the clip `baseImage`, between the whole view and a close look at
 * one hotspot. `camera_` holds the stage of that move, and changes to it go through setCamera,
 * which settles the blocker and then has offerControls work out afresh which hotspots and buttons
 * can be touched. A press on a hotspot runs zoomIn and the zoom-out button runs zoomOut; the
 * callback that ends each tween sets the resting state. Leaving a view resets the state to whole
 * before the next view is shown.
 */
#include "scene/camera_scene.h"

#include <algorithm>

#include "stage/fault.h"

namespace pelloran {

// Panels enter from y -400, rest at 335 and leave to -335 with x kept at 573, so they move only
// vertically.
SceneStyle CameraScene::style() {
    return {
        .strip = {.clip = "storagedevice",
                  .iconStem = "stobj",
                  .iconGlow = {.blur = 5, .strength = 4, .quality = 4},
                  .slotGlow = {.blur = 7, .strength = 5, .quality = 5}},
        .closeUps = {.blocker = "panel_stop_mc",
                     .entersFrom = Point{573, -400},
                     .shown = {573, 335},
                     .hidden = {573, -335},
                     .closeDelay = 200ms},
        .pickUpStem = "thing",
    };
}

CameraScene::CameraScene(Clip& clip, Mainclass& shell, Content content, std::vector<Room> rooms)
    : Scene(clip, shell, std::move(content)), rooms_(std::move(rooms)) {}

void CameraScene::zoomOutBlocked() {
    zoomOut(Camera::zoomingOutBlocked);
}

void CameraScene::forceZoom(const std::string& hotspot, double factor) {
    // The key joins view and hotspot, so the same hotspot name in another view can still be forced
    // once.
    if (!forced_.emplace(view(), hotspot).second) return;
    clip()["baseImage"].tween(centredOn(hotspot, factor), 0s);
    setCamera(Camera::zoomed);
}

// Scene::goTo calls this before it shows the next view, so offerControls still works on the room
// being left.
void CameraScene::leaveViewFor(std::string_view) {
    setCamera(Camera::whole);  // lowers the blocker of a move that is cut short
}

void CameraScene::enterView() {
    for (const Zoom& zoom : room().zooms) {
        // The handler keeps a reference into `rooms_`, so that vector must not change after
        // construction.
        clip()[zoom.hotspot].on(Event::press, [this, &zoom] { zoomIn(zoom); });
    }
    offerControls();
    // Comes after offerControls so that a change made by these actions is not overwritten by the
    // first offer.
    perform(room().onEnter, *this, clip());
}

const Room& CameraScene::room() const {
    const auto shown = std::ranges::find(rooms_, view(), &Room::label);
    if (shown == rooms_.end()) throw Fault(clip().path() + " has no room " + std::string(view()));
    return *shown;
}

// A point p of the picture lands at position + p * factor. For a hotspot at (100, 50) and factor 2
// the picture is put at centre - (200, 100), which brings the hotspot exactly to the centre.
Pose CameraScene::centredOn(const std::string& hotspot, double factor) const {
    return {.position = playArea.centre() - clip()[hotspot].position() * factor,
            .scale = factor,
            .ease = Ease::inOut};
}

std::vector<Prospect> CameraScene::prospects() const {
    std::vector<Prospect> all = Scene::prospects();
    if (closeUps().openItem() || camera_ != Camera::whole) return all;
    // A zoom is left out: its sharp picture is painted while the camera moves.
    const Room& shown = room();
    const auto exit = clip().symbol().frameOf(shown.exit.view);
    if (!shown.exit.button.empty() && exit && clip()[shown.exit.button].shown()) {
        all.push_back({&clip(), *exit, clip().transform(),
                       clip()[shown.exit.button].boundsOnStage().centre()});
    }
    return all;
}

void CameraScene::zoomIn(const Zoom& zoom) {
    perform(zoom.onPress, *this, clip());
    setCamera(Camera::zoomingIn);
    clip()["baseImage"].tween(centredOn(zoom.hotspot, zoom.factor), 1s, [this, &zoom] {
        // Set before the arrival actions: a goTo among them resets the camera to whole, and
        // setting zoomed afterwards would carry the old state into the next room.
        setCamera(Camera::zoomed);
        perform(zoom.onArrival, *this, clip());
    });
}

void CameraScene::zoomOut(Camera state) {
    setCamera(state);
    clip()["baseImage"].tween({.position = Point{}, .scale = 1}, 500ms,
                              [this] { setCamera(Camera::whole); });
}

// Touches the blocker only when the old or the new state blocks. Going from zoomingIn to zoomed
// lowers it; going from zoomed to zoomingOut leaves it as it was.
void CameraScene::setCamera(Camera state) {
    const auto blocks = [](Camera camera) {
        return camera == Camera::zoomingIn || camera == Camera::zoomingOutBlocked;
    };
    // A blocker that a prop has raised is left to that prop.
    if (blocks(camera_) || blocks(state)) setBlocked(blocks(state));
    camera_ = state;
    offerControls();
}

void CameraScene::offerControls() {
    const Room& shown = room();
    for (const Zoom& zoom : shown.zooms) {
        clip()[zoom.hotspot].setVisible(camera_ == Camera::whole && zoom.offered.holds(*this));
    }
    const auto offer = [this](const std::string& button, bool offered, int face, Callback handler) {
        if (button.empty()) return;
        clip()[button].show(face);
        clip()[button].setVisible(offered);
        clip()[button].on(Event::press, std::move(handler));
    };
    // A zoom-out that a prop has asked for leaves the button as it is until it ends.
    const bool zoomsOut = camera_ == Camera::zoomed || (camera_ == Camera::zoomingOutBlocked &&
                                                        clip()[shown.zoomOutButton].visible());
    const bool ownExitButton = shown.exit.button != shown.zoomOutButton;
    const bool leaves =
        camera_ == Camera::whole || (ownExitButton && camera_ == Camera::zoomingOut);
    offer(shown.exit.button, leaves, 1, [this, &shown] { goTo(shown.exit.view); });
    // With a shared button, the first offer has already settled it as the exit when `leaves` is
    // true, and a second would turn it into a hidden zoom-out button. When zoomed, the first offer
    // hides it and this one shows it again on frame 2.
    if (ownExitButton || !leaves) {
        offer(shown.zoomOutButton, zoomsOut, 2, [this] { zoomOut(Camera::zoomingOut); });
    }
}

Action zoomOut() {
    // The cast to a reference throws std::bad_cast if the action is used in another kind of scene.
    return [](Scene& scene, Clip&) { dynamic_cast<CameraScene&>(scene).zoomOutBlocked(); };
}

Action forceZoom(const std::string& hotspot, double factor) {
    return {
        [=](Scene& scene, Clip&) { dynamic_cast<CameraScene&>(scene).forceZoom(hotspot, factor); },
        {{Name::Kind::clip, hotspot}}};
}

}  // namespace pelloran
