#pragma once

#include "game/house_adverts.h"
#include "shell/mainclass.h"
#include "stage/stage.h"

namespace pelloran {

/// A whole game, from its loading screen on: the stage, the shell on it and the adverts over that.
class Game {
public:
    static constexpr Duration advertLoadingTime = 1500ms;

    /// Unless `advertsLoad`, no full-screen advert ever becomes ready.
    explicit Game(Mainclass::Setup setup, bool advertsLoad = true);

    Stage& stage() { return stage_; }
    Mainclass& shell() const { return *shell_; }

private:
    Stage stage_;
    std::optional<HouseAdverts> adverts_;
    Mainclass* shell_ = nullptr;
};

}  // namespace pelloran
