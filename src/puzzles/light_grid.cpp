/*
 * Flashes the grid, then lights cells on presses until those of the answer are all lit.
 */
#include "puzzles/light_grid.h"

#include <algorithm>

namespace pelloran {

LightGridPlay::LightGridPlay(Scene& scene, Clip& clip, const Result& result)
    : Puzzle(scene, clip), result_(result) {
    // Lit after 300 ms, dark and ready for presses after 800 ms.
    wire(300ms, [this] {
        showAll(lit);
        wire(500ms, [this] { arm(); });
    });
}

void LightGridPlay::showAll(int frame) const {
    for (Clip* cell : cells()) cell->show(frame);
}

void LightGridPlay::arm() {
    showAll(dark);
    for (Clip* cell : cells()) cell->on(Event::press, [this, cell] { press(*cell); });
}

void LightGridPlay::press(Clip& cell) {
    cell.show(lit);
    // The subclass reacts to the press before the answer is tested.
    pressed(cell);
    if (std::ranges::all_of(answer(), [](const Clip* wanted) { return wanted->frame() == lit; }))
        succeed(result_);
}

}  // namespace pelloran
