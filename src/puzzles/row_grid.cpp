#include "puzzles/row_grid.h"

#include <map>
#include <set>

#include "puzzles/light_grid.h"
#include "stage/names.h"

namespace pelloran {
namespace {

class RowGridPlay final : public LightGridPlay {
public:
    RowGridPlay(Scene& scene, Clip& clip, const RowGrid& rules)
        : LightGridPlay(scene, clip, rules.result), rowLength_(rules.rowLength) {}

    std::vector<Clip*> answer() const override { return cells(); }

private:
    int rowOf(const Clip& cell) const { return (trailingNumber(cell.name()) - 1) / rowLength_; }
    bool isFull(int row) const { return std::ssize(counted_.at(row)) == rowLength_; }

    void pressed(Clip& cell) override {
        const int row = rowOf(cell);
        last_ = &cell;
        counted_[row].insert(&cell);
        if (isFull(row)) {
            for (Clip* done : counted_[row]) done->disarm();
        }
        // On the cell, so that it ends when the solved picture replaces the grid.
        cell.after(resetDelay, [this, row] { checkRowsOtherThan(row); });
    }

    void checkRowsOtherThan(int row) {
        for (const auto& [other, counted] : counted_) {
            if (other != row && !isFull(other)) return reset(other);
        }
    }

    void reset(int row) {
        for (Clip* cell : cells()) {
            // A finished row takes no more presses, so none of its cells may go out.
            if (cell->armed() && (rowOf(*cell) == row || cell == last_)) cell->show(dark);
        }
        counted_.clear();
    }

    int rowLength_;
    std::map<int, std::set<Clip*>> counted_;  // by row: the cells pressed since the last reset
    const Clip* last_ = nullptr;
};

}  // namespace

void RowGrid::attach(Scene& scene, Clip& clip) const {
    clip.attach<RowGridPlay>(scene, clip, *this);
}

}  // namespace pelloran
