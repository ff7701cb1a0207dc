// An artist's contact sheet: every frame of some symbols of a drawing, side by side in one picture.

#include <CLI/CLI.hpp>
#include <cmath>
#include <iostream>

#include "drawing/library.h"
#include "host/offscreen.h"
#include "host/system.h"
#include "stage/stage.h"

using namespace pelloran;

namespace {

// Spreads the clips over the stage row by row, each scaled to fit its cell. Expects at least one
// clip, since none would make columns 0, by which the width is divided.
void layOut(const std::vector<Clip*>& clips) {
    const int count = static_cast<int>(clips.size());
    // Gives more columns than rows as the count grows: 15 clips come to the root of 9, so 3 rows
    // of 5.
    const int rows = std::max(1, static_cast<int>(std::lround(std::sqrt(count * 0.6))));
    // Rounds up so that no clip is left over: 16 clips in 3 rows take 6 columns, and the last row
    // holds 4.
    const int columns = (count + rows - 1) / rows;
    const Point cell{stageArea.width / columns, stageArea.height / rows};
    std::map<const Symbol*, Rect> bounds;  // over all frames, so that they keep one size and place
    for (const Clip* clip : clips)
        bounds[&clip->symbol()] = bounds[&clip->symbol()].united(clip->bounds());

    for (int at = 0; Clip * clip : clips) {
        const Rect box = bounds[&clip->symbol()];
        // The tighter direction decides, so shapes keep their proportions, and 0.94 leaves a
        // margin.
        const double scale = 0.94 * std::min(cell.x / box.width, cell.y / box.height);
        // Must come before the next line, which advances at. With 5 columns, clip 7 goes to row 1,
        // column 2, both counted from 0.
        const int row = at / columns;
        const Point centre{cell.x * (at++ % columns + 0.5), cell.y * (row + 0.5)};
        // Scaling shifts the centre of the box as well, so its scaled position is taken off again.
        clip->setTransform(Affine::scaling(scale, scale).withOffset(centre - box.centre() * scale));
    }
}

void writeSheet(const Drawing& drawing, const std::vector<std::string>& ids,
                const std::string& file) {
    Stage stage;
    // Kept out of clips, so layOut neither counts nor scales it.
    stage.root().add(drawing.symbol("slotCloth"), "");
    std::vector<Clip*> clips;
    for (const std::string& id : ids) {
        const auto symbol = drawing.symbol(id);
        for (int frame = 1; frame <= symbol->frameCount; ++frame) {
            clips.push_back(&stage.root().add(symbol, id));
            // Set before layOut measures the clips, so that the united bounds take in each frame.
            clips.back()->show(frame);
        }
    }
    layOut(clips);
    writePng(Offscreen(1920, 1080).picture(stage.root()), file);
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder;
    std::string file;
    std::vector<std::string> ids;
    CLI::App command("Draws every frame of some symbols into one picture", "sheet");
    command.add_option("folder", folder, "A folder of art/, such as level2")->required();
    command.add_option("picture", file, "The PNG file to write")->required();
    command.add_option("symbols", ids, "Their ids")->required();
    CLI11_PARSE(command, argc, argv);
    try {
        writeSheet(Library(resourceDirectory() / "art").open(folder), ids, file);
    } catch (const std::exception& error) {
        std::cerr << "sheet: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
