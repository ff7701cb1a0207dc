/*
 * Does the arithmetic of rectangles and affine transforms. Rectangles are stored as a corner and a
 * size, but most operations work on their four edges and convert back through one helper.
 * Transforms act on column vectors, so in a product the right-hand one is applied first.
 */
#include "stage/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pelloran {
namespace {

Rect between(double left, double top, double right, double bottom) {
    return {left, top, right - left, bottom - top};
}

}  // namespace

bool Rect::contains(Point point) const {
    // The left and top edges belong to the rectangle, the right and bottom ones do not, so of two
    // adjoining rectangles only one holds a point on their border.
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

bool Rect::contains(const Rect& other) const {
    return other.x >= x && other.right() <= right() && other.y >= y && other.bottom() <= bottom();
}

Rect Rect::intersection(const Rect& other) const {
    const Rect common =
        between(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                std::min(bottom(), other.bottom()));
    // Rectangles that are apart would give a negative size and touching ones a size of 0; both
    // become the same zero rectangle.
    return common.empty() ? Rect{} : common;
}

Rect Rect::united(const Rect& other) const {
    // An empty rectangle is ignored, so its position does not stretch the result.
    if (empty()) return other;
    if (other.empty()) return *this;
    return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                   std::max(bottom(), other.bottom()));
}

Rect Rect::grown(double margin) const {
    return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
}

Rect Rect::roundedOut() const {
    // An x of 1.2 with a width of 2.5 ends at 3.7, which gives x 1 and width 3.
    return between(std::floor(x), std::floor(y), std::ceil(right()), std::ceil(bottom()));
}

Affine Affine::rotation(double degrees) {
    const double angle = degrees * std::numbers::pi / 180;
    return {std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle), 0, 0};
}

double Affine::magnification() const {
    // The determinant is the growth in area: scaling by 2 and 8 gives the root of 16, which is 4.
    // Mirroring makes no difference.
    return std::sqrt(std::abs(a * d - b * c));
}

Affine Affine::inverse() const {
    // The determinant must not be 0, as it is for a transform that flattens an axis.
    const double determinant = a * d - b * c;
    const Affine linear{d / determinant, -b / determinant, -c / determinant, a / determinant, 0, 0};
    return linear.withOffset(linear(offset()) * -1);
}

Point Affine::operator()(Point point) const {
    return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
}

Rect Affine::operator()(const Rect& rect) const {
    if (rect.empty()) return {};
    const Point centre = (*this)(rect.centre());
    // A 10 by 10 square turned by 45 degrees gets a width of 7.07 + 7.07, about 14.14.
    const double width = std::abs(a) * rect.width + std::abs(c) * rect.height;
    const double height = std::abs(b) * rect.width + std::abs(d) * rect.height;
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

Affine Affine::operator*(const Affine& inner) const {
    const Point origin = (*this)(inner.offset());
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

// Turns are not followed: halfway between 0 and 180 degrees, a goes from 1 to -1 and is 0, so the
// shape all but vanishes.
Affine blend(const Affine& from, const Affine& to, double share) {
    return {std::lerp(from.a, to.a, share),   std::lerp(from.b, to.b, share),
            std::lerp(from.c, to.c, share),   std::lerp(from.d, to.d, share),
            std::lerp(from.tx, to.tx, share), std::lerp(from.ty, to.ty, share)};
}

}  // namespace pelloran
