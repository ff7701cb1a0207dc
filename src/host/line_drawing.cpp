/*
 * Turns each line of a canvas into a fan of triangles and sends the triangles of all the lines to
 * SDL in one call. The ends are transformed before the outline is built, so the caps stay round
 * however the sprite is stretched.
 */
#include "host/line_drawing.h"

#include <cmath>
#include <numbers>

namespace pelloran {
namespace {

/// The outline of a line: half a circle about each end.
std::vector<Point> capsule(Point from, Point to, double radius) {
    constexpr int steps = 6;
    const double heading = std::atan2(to.y - from.y, to.x - from.x);
    std::vector<Point> outline;
    for (int end = 0; end < 2; ++end) {
        for (int step = 0; step <= steps; ++step) {
            // The first half circle runs from -90 to +90 degrees about the heading, the second
            // from +90 to +270. For (0,0) to (10,0) with radius 1, that goes from (10,-1) by
            // (11,0) to (10,1), then from (0,1) by (-1,0) to (0,-1).
            const double angle = heading + std::numbers::pi * (end - 0.5 + 1.0 * step / steps);
            outline.push_back((end == 0 ? to : from) +
                              Point{std::cos(angle), std::sin(angle)} * radius);
        }
    }
    return outline;
}

}  // namespace

void drawLines(SDL_Renderer* renderer, const Sprite& sprite) {
    std::vector<SDL_Vertex> triangles;
    for (const auto& [from, to, style] : sprite.canvas->lines()) {
        const SDL_Color colour{
            static_cast<Uint8>(style.colour >> 16), static_cast<Uint8>(style.colour >> 8),
            static_cast<Uint8>(style.colour), static_cast<Uint8>(255 * sprite.alpha)};
        // Any thinner, and a slanting line would show gaps.
        const double radius = std::max(0.9, style.width * sprite.transform.magnification() / 2);
        const auto outline = capsule(sprite.transform(from), sprite.transform(to), radius);
        // A fan from one corner fills the outline because it is convex: 14 corners give 12
        // triangles.
        for (std::size_t corner = 2; corner < outline.size(); ++corner) {
            for (const Point point : {outline[0], outline[corner - 1], outline[corner]}) {
                triangles.push_back(
                    {{static_cast<float>(point.x), static_cast<float>(point.y)}, colour, {}});
            }
        }
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, nullptr, triangles.data(), static_cast<int>(triangles.size()),
                       nullptr, 0);
}

}  // namespace pelloran
