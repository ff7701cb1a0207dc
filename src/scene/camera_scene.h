#pragma once

#include <set>
#include <string>
#include <vector>

#include "scene/scene.h"

namespace pelloran {

/// A hotspot of a room. The camera centres the hotspot's own position, which is a point of the
/// room's picture, at this factor.
struct Zoom {
    std::string hotspot;
    double factor;
    Actions onPress{};
    /// When the zoom has ended; this is how a hotspot leads on to another view.
    Actions onArrival{};
    Condition offered{};
};

/// A button that leads to another view.
struct Exit {
    std::string button{};
    std::string view{};
};

/// A view of a camera scene. With zooms it is a room, whose picture is the clip `baseImage`;
/// without, it only has its exit.
struct Room {
    std::string label;
    std::vector<Zoom> zooms{};
    std::string zoomOutButton{};
    /// Offered while the whole picture is shown. Its button may be the zoom-out button itself,
    /// which then shows frame 1 as the exit and frame 2 for zooming out.
    Exit exit{};
    Actions onEnter{};
};

/// A scene that the player looks around by zooming into the pictures of its rooms.
class CameraScene : public Scene {
public:
    static SceneStyle style();

    CameraScene(Clip& clip, Mainclass& shell, Content content, std::vector<Room> rooms);

    const std::vector<Room>& rooms() const { return rooms_; }

    /// Returns to the whole picture, with the scene blocked on the way.
    void zoomOutBlocked();
    /// Puts the camera on a hotspot of the room shown at once, and only once in a level.
    void forceZoom(const std::string& hotspot, double factor);
    /// The room that the exit leads to, and the panels.
    std::vector<Prospect> prospects() const override;

protected:
    void leaveViewFor(std::string_view next) override;
    void enterView() override;

private:
    enum class Camera { whole, zoomingIn, zoomed, zoomingOut, zoomingOutBlocked };

    const Room& room() const;
    Pose centredOn(const std::string& hotspot, double factor) const;
    void zoomIn(const Zoom& zoom);
    void zoomOut(Camera state);
    void setCamera(Camera state);
    void offerControls();

    std::vector<Room> rooms_;
    Camera camera_ = Camera::whole;
    std::set<std::pair<std::string, std::string>> forced_;  // room and hotspot
};

Action zoomOut();
Action forceZoom(const std::string& hotspot, double factor);

}  // namespace pelloran
