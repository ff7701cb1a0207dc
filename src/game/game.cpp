/*
 * Puts the shell's clip on the stage and wires it to adverts taken from the same drawing.
 */
#include "game/game.h"

namespace pelloran {

Game::Game(Mainclass::Setup setup, bool advertsLoad) {
    const Drawing drawing = setup.library.open("shell");
    stage_.root().add(drawing.symbol("Mainclass"), "", [&](Clip& clip) {
        Clip& advertLayer = stage_.root().add(std::make_shared<Symbol>(), "adverts");
        // Must come before the shell, which is given a reference to it.
        adverts_.emplace(advertLayer, drawing,
                         advertsLoad ? std::optional(advertLoadingTime) : std::nullopt);
        shell_ = &clip.attach<Mainclass>(clip, std::move(setup), *adverts_);
    });
}

}  // namespace pelloran
