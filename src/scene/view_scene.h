#pragma once

#include <string>
#include <vector>

#include "scene/scene.h"

namespace pelloran {

/// A hotspot that leads to another view.
struct Route {
    std::string hotspot;
    std::string view;
    /// If this holds when the hotspot's view is entered, the hotspot is hidden.
    Condition closed = never();
};

/// The routes of the hotspots `stem`1, `stem`2, ... to these views.
std::vector<Route> zoomarr(std::string_view stem, const std::vector<std::string>& views);

/// A view that is left out of a level's table only leads back to the first.
struct View {
    std::string label;
    /// Where the back button leads. The first view has none, nor has one where this is empty.
    std::string parent = "bg1";
    std::vector<Route> routes{};
    Actions onEnter{};
};

/// A scene that the player looks around from view to view, by hotspots and one back button.
class ViewScene : public Scene {
public:
    static SceneStyle style();
    /// The same, but panels sweep in from the right every time, and the clock starts at once.
    static SceneStyle sweepingStyle();
    /// The first again, but panels rise from below.
    static SceneStyle risingStyle();

    ViewScene(Clip& clip, Mainclass& shell, Content content, std::vector<View> views,
              const std::string& backButton = "backbtn");

    const std::vector<View>& views() const { return views_; }

    /// A prop may hide the back button while it runs; the next view has it again in any case.
    void offerBack(bool offered);
    /// The views that the hotspots in sight and the back button lead to, those that lead back
    /// here, and the panels.
    std::vector<Prospect> prospects() const override;

protected:
    void leaveViewFor(std::string_view next) override;
    void enterView() override;

private:
    View viewAt(std::string_view label) const;
    bool leadsBack(std::string_view label) const;

    std::vector<View> views_;
    Clip& back_;
};

Action hideBack();
Action unhideBack();
/// Lets the options button answer again, even if a panel is open.
Action uncoverOptions();
/// For a prop with display twins: the symbol is found in that view only, and the twins show its
/// rank from then on.
Action revealIn(const std::string& view, int symbol);

}  // namespace pelloran
