#pragma once

#include <functional>

#include "stage/clip.h"

namespace pelloran {

/// The pages of level buttons. It remembers its page from one visit to the next.
class Carousel {
public:
    explicit Carousel(Clip& shell) : shell_(shell) {}

    void turnToFirstLevels() { cc_ = firstLevelsPage; }
    /// Sets up the screen, with the first `unlocked` buttons live.
    void arrive(int unlocked, const std::function<void(int level)>& levelSelected);

private:
    static constexpr int firstLevelsPage = 8;
    static constexpr int lastPage = 9;
    static constexpr double pageWidth = 810;

    void turn(int pages);
    void showArrows();
    Clip& strip() const { return shell_["coml.comlevel"]; }
    Point stripPosition() const { return {-pageWidth * cc_, strip().position().y}; }

    Clip& shell_;
    int cc_ = 0;  // the page shown
};

}  // namespace pelloran
