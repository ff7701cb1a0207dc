/*
 * Counts full turns by the marks the needle touches in order, first forward and then backward.
 * Each pointer move advances through the marks of the current turn; a complete set counts one
 * turn, and enough turns switch the direction or solve the puzzle.
 */
#include "puzzles/turn_count.h"

namespace pelloran {
namespace {

/// Until it has passed more marks than this, a backward turn is lost by turning the other way.
constexpr std::size_t unsureMarks = 2;

}  // namespace

void TurnCount::attach(Scene& scene, Clip& clip) const {
    clip.attach<TurnCountPlay>(scene, clip, *this);
}

TurnCountPlay::TurnCountPlay(Scene& scene, Clip& clip, const TurnCount& rules)
    : NeedlePlay(scene, clip, rules.needle), rules_(rules) {
    if (!rules_.solved.holds(scene)) arm();
}

std::vector<std::string> TurnCountPlay::course(bool backward) {
    if (backward) return {"hit5", "hit4", "hit3", "hit2", "hit1", "scr"};
    return {"hit1", "hit2", "hit3", "hit4", "hit5", "scr"};
}

void TurnCountPlay::moving() {
    if (!backward_ && passMarks()) countTurn();
    if (!backward_) return;

    // Back at the first backward mark, the turn starts afresh: with hit5 and hit4 passed, touching
    // hit5 gives 0, and passMarks() then makes it 1.
    if (passed_ <= unsureMarks && touches("hit5")) passed_ = 0;
    if (passMarks()) countTurn();
    // Meeting hit2 before hit3 has been passed means that the needle came round the other way.
    // After hit3 the count is 3 or more, so hit2 is an ordinary next mark.
    if (passed_ <= unsureMarks && touches("hit2")) passed_ = 0;
}

bool TurnCountPlay::passMarks() {
    // Asked only before the first mark; a turn under way goes on if the gate stops holding.
    if (passed_ == 0 && !rules_.gate.holds(scene())) return false;
    const std::vector<std::string> marks = course(backward_);
    while (passed_ < marks.size() && touches(marks[passed_])) ++passed_;
    return passed_ == marks.size();
}

void TurnCountPlay::countTurn() {
    passed_ = 0;
    Clip& counter = clip()["rot_txt"];
    counter.setText(std::to_string(++turns_));
    if (turns_ < (backward_ ? rules_.backward : rules_.forward)) return;

    if (backward_) {
        disarm();
        return succeed(rules_.result);
    }
    backward_ = true;
    turns_ = 0;
    // Leaves the last forward number readable for a moment before the field is emptied.
    clip().after(300ms, [&counter] { counter.setText(""); });
}

}  // namespace pelloran
