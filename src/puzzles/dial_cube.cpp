/*
 * Plays six dial locks on one clip, whose frame tells which face is shown. Pressing the closed
 * cube turns to face 1, and each turn rebinds both arrows, then either arms the new face's dials
 * or shows it solved. Solved faces gather in `pusharray_`; the sixth opens the cube and settles
 * the colour of its edges.
 */
#include "puzzles/dial_cube.h"

#include <algorithm>
#include <array>

#include "puzzles/dial_play.h"
#include "stage/names.h"

namespace pelloran {
namespace {

struct Face {
    const char* tiles;
    int edgeColour;  // if it is solved last
    int next;        // by `nxt_arrow`, round the four sides
    int over;        // by `nxt_arrow1`, between top and bottom
};

// The sides lead round 1, 2, 3, 4 and back to 1, and each of them over to 5. From 5 and 6, `next`
// returns to side 1, while `over` swaps the two.
constexpr std::array<Face, 6> faces{{
    {"g", 3, 2, 5},
    {"h", 6, 3, 5},
    {"k", 2, 4, 5},
    {"l", 5, 1, 5},
    {"m", 4, 1, 6},
    {"o", 1, 1, 5},
}};

const Face& faceAt(int number) {
    return faces.at(static_cast<std::size_t>(number - 1));
}

void colourEdges(const Clip& cube, int colour) {
    for (Clip* edge : cube.series("v")) edge->show(colour);
}

class DialCubePlay final : public DialPlay {
public:
    DialCubePlay(Scene& scene, Clip& clip, const DialCube& rules)
        : DialPlay(scene, clip), rules_(rules) {
        clip["cube1"].on(Event::press, [this] { turnTo(1); });
    }

    std::vector<Clip*> dials() const override {
        // The closed cube gives face 0 and the opened one face 7, which have no dials.
        const bool onFace = face() >= 1 && face() <= std::ssize(faces);
        return onFace ? clip().series(faceAt(face()).tiles) : std::vector<Clip*>{};
    }
    std::vector<int> combination() const override { return rules_.target; }

private:
    int face() const { return clip().frame() - 1; }

    void turnTo(int number) {
        // The frame must change first, since dials() chooses its tiles by it.
        clip().show(number + 1);
        clip()["nxt_arrow"].on(Event::press, [this, number] { turnTo(faceAt(number).next); });
        clip()["nxt_arrow1"].on(Event::press, [this, number] { turnTo(faceAt(number).over); });

        const bool solved = std::ranges::count(pusharray_, number) != 0;
        clip()[numbered("chit", number)].setVisible(solved);
        if (!solved) return armDials({}, [this] { faceSolved(); });
        for (auto frame = rules_.target.begin(); Clip * tile : dials()) tile->show(*frame++);
    }

    void faceSolved() {
        pusharray_.push_back(face());
        if (pusharray_.size() < faces.size()) return;
        // The colour is taken now, as face() no longer names a face once the cube is open.
        opening_.actions.emplace_back([colour = faceAt(face()).edgeColour](Scene&, Clip& cube) {
            colourEdges(cube, colour);
        });
        succeed(opening_);
    }

    const DialCube& rules_;
    std::vector<int> pusharray_;  // the faces solved, in that order
    Result opening_{500ms, {show(DialCube::openedFrame)}, Result::Advert::afterActions};
};

}  // namespace

void DialCube::attach(Scene& scene, Clip& clip) const {
    clip.attach<DialCubePlay>(scene, clip, *this);
}

Action copyEdgesOf(const std::string& cube) {
    // `v1` can speak for the whole cube, as its edges share one colour.
    return {[=](Scene& scene, Clip& self) { colourEdges(self, scene.clip()[cube]["v1"].frame()); },
            {{Name::Kind::clip, cube + ".v1"}}};
}

}  // namespace pelloran
