#pragma once

#include <string>
#include <vector>

#include "puzzles/needle.h"

namespace pelloran {

/// A needle that must be turned so many full turns one way, and then so many back.
///
/// A forward turn passes the marks `hit1` to `hit5` and then the start mark `scr`; a backward turn
/// passes them from `hit5` down. The text field `rot_txt` shows the turns made in this direction.
struct TurnCount {
    Needle needle;
    int forward;
    int backward;
    /// Must hold for a turn to begin.
    Condition gate{};
    /// If this holds when the puzzle is built, the needle does not answer.
    Condition solved = never();
    Result result;

    Names uses() const {
        return joined(joined(namesOf(gate, "gate"), namesOf(solved, "solved")), result.uses());
    }

    void attach(Scene& scene, Clip& clip) const;
};

class TurnCountPlay final : public NeedlePlay {
public:
    TurnCountPlay(Scene& scene, Clip& clip, const TurnCount& rules);

    const TurnCount& rules() const { return rules_; }
    /// The marks in the order in which one turn meets them, ending with the start mark.
    static std::vector<std::string> course(bool backward);

private:
    void moving() override;
    /// True if the marks that the tip touches now complete a turn.
    bool passMarks();
    void countTurn();

    const TurnCount& rules_;
    std::size_t passed_ = 0;  // marks of the turn under way
    int turns_ = 0;
    bool backward_ = false;
};

}  // namespace pelloran
