#include "playtest/random_player.h"

#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "playtest/solvers/solvers.h"
#include "stage/names.h"

namespace pelloran {
namespace {

/// Moves without any change to the strip after which the level counts as a dead end.
constexpr int patience = 40'000;
/// Past which a play cannot end: some five times the most that a level has taken in thousands of
/// plays (40,000 inputs and 110 minutes).
constexpr Player::Budget longestPlay{.inputs = 200'000, .time = 10h};

class RandomPlayer {
public:
    RandomPlayer(Player& player, std::uint64_t seed)
        : player_(player), random_(seededRandom(~seed)), givesUp_(seed % 3 == 0) {
        player_.limit(longestPlay);
    }
    RandomPlayer(const RandomPlayer&) = delete;
    RandomPlayer& operator=(const RandomPlayer&) = delete;
    ~RandomPlayer() { player_.limit({}); }

    int play() {
        for (int moves = 0;; ++moves) {
            if (player_.screen() == "escapepage") return moves;
            if (!player_.scene())
                throw PlayError("the level was left for the screen " + player_.screen());
            if (++movesInVain_ > patience)
                throw PlayError("a dead end in the view " + std::string(scene().view()));
            act();
            if (player_.scene()) checkStrip();
            pause();
        }
    }

private:
    const Scene& scene() const { return *player_.scene(); }
    bool chance(double share) { return random_() < share; }

    void act() {
        if (chance(0.05)) return player_.tilt(random_() * 2 - 1);
        std::vector<Player::Control> controls = player_.controls();
        const std::string level = scene().clip().path() + '.';
        std::erase_if(controls, [&](const auto& control) {
            return !control.clip->path().starts_with(level) ||
                   (!givesUp_ && control.clip->pathEndsWith("invent_mc.yes"));
        });
        if (controls.empty()) return player_.wait(200ms);

        const Player::Control control = choose(controls);
        for (Clip* holder = control.clip; holder; holder = holder->parent()) {
            const Puzzle* puzzle = holder->attached<Puzzle>();
            if (!puzzle || !chance(0.3)) continue;
            const auto keptAlive = holder->shared_from_this();
            return workPuzzle(player_, *puzzle);
        }
        player_.touch(control.point);
    }

    /// Favours what has seldom been tried in the present state, as a curious player does.
    Player::Control choose(const std::vector<Player::Control>& controls) {
        std::vector<int*> counts;
        std::vector<double> sums;
        for (const auto& [clip, point] : controls) {
            const int item = scene().strip().itemOf(*clip) ? 0 : scene().selected();
            // A control's own frame counts too: one button may zoom out or change rooms.
            int& count = tried_[{std::string(scene().view()) + clip->path(), clip->frame(),
                                 clip->parent()->frame(), scene().closeUps().openItem(), item}];
            counts.push_back(&count);
            sums.push_back((sums.empty() ? 0 : sums.back()) +
                           1.0 / ((count + 1.0) * (count + 1.0)));
        }
        const auto chosen = static_cast<std::size_t>(
            std::ranges::upper_bound(sums, random_() * sums.back()) - sums.begin());
        ++*counts.at(chosen);
        return controls[chosen];
    }

    /// Often too short for whatever the touch has set going.
    void pause() {
        const double draw = random_();
        const int longest = draw < 0.25 ? 0 : draw < 0.6 ? 400 : draw < 0.92 ? 1200 : 3500;
        if (longest) player_.wait(1ms * static_cast<int>(random_() * longest));
    }

    void checkStrip() {
        const Strip& strip = scene().strip();
        const std::vector<int>& items = strip.items();
        if (std::set(items.begin(), items.end()).size() != items.size())
            throw PlayError("the strip holds an item twice");
        if (items != held_) movesInVain_ = 0;
        for (const int item : std::exchange(held_, items)) {
            if (!strip.holds(item)) left_.insert(item);
        }
        for (const int item : left_) {
            if (strip.icon(item).shown())
                throw PlayError(numbered("after leaving, it is shown again: item ", item));
        }
        for (int slot = 0; const int item : items) {
            const Clip& icon = strip.icon(item);
            const Clip& place = (*icon.parent())[numbered("pos", slot++ % Strip::pageSize + 1)];
            if (icon.shown() && !place.boundsOnStage().contains(icon.toStage().offset())) {
                throw PlayError(numbered("the strip has a gap before item ", item));
            }
        }
    }

    Player& player_;
    RandomSource random_;
    bool givesUp_;  // may leave level 1 for its bonus stage, which would otherwise end every play
    std::map<std::tuple<std::string, int, int, int, int>, int> tried_;
    std::vector<int> held_;
    std::set<int> left_;
    int movesInVain_ = 0;
};

}  // namespace

int playAtRandom(Player& player, std::uint64_t seed) {
    return RandomPlayer(player, seed).play();
}

}  // namespace pelloran
