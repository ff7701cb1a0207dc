#pragma once

#include "levels/level1/bonus_stage.h"
#include "levels/level1/play_controls.h"
#include "scene/view_scene.h"

namespace pelloran::level1 {

/// Level 1's scene: two main views with play controls, a score page that leads to the bonus stage,
/// and a selection that lasts until a main view is shown.
class SaloonScene final : public ViewScene {
public:
    static SceneStyle style();

    SaloonScene(Clip& clip, Mainclass& shell, Content content, std::vector<View> views);

    void panelClosed() override;

private:
    void select(int item) override;
    void enterView() override;
    void enterMainView();
    void enterScorePage();
    void submitfun();
    void offerStrip(bool offered);
    void dimLastTapped();

    PlayControls controls_;
    BonusStage bonus_;
    int dummyObjMc_ = 0;  // the item tapped last, even if it can no longer be used
};

}  // namespace pelloran::level1
