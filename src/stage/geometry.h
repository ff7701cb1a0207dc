#pragma once

namespace pelloran {

struct Point {
    double x = 0;
    double y = 0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(Point point) const;
    bool contains(const Rect& other) const;
    bool overlaps(const Rect& other) const { return !intersection(other).empty(); }
    Rect intersection(const Rect& other) const;
    Rect united(const Rect& other) const;
    Rect grown(double margin) const;
    Rect moved(Point by) const { return {x + by.x, y + by.y, width, height}; }
    /// The smallest rectangle of whole numbers that holds this one.
    Rect roundedOut() const;
    bool operator==(const Rect&) const = default;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty), as SVG's matrix() does.
struct Affine {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Affine translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    static Affine scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    /// Clockwise on the screen.
    static Affine rotation(double degrees);

    Point offset() const { return {tx, ty}; }
    Affine withOffset(Point to) const { return {a, b, c, d, to.x, to.y}; }
    /// How much lengths grow, on average over the two axes.
    double magnification() const;
    Affine inverse() const;

    Point operator()(Point point) const;
    /// The bounding box of the mapped rectangle.
    Rect operator()(const Rect& rect) const;
    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const;
    bool operator==(const Affine&) const = default;
};

/// The transform that lies `share` of the way from one to the other, entry by entry.
Affine blend(const Affine& from, const Affine& to, double share);

inline constexpr Rect stageArea{0, 0, 1280, 720};
/// Where a level's views are shown; the strip lies to its right and the banner below it.
inline constexpr Rect playArea{0, 0, 1147, 659};

}  // namespace pelloran
