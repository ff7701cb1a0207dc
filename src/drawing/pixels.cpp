/*
 * Works on pixels that the caller owns, changing them in place. A halo is made from the alpha
 * alone: it is blurred as a plane of floats, which each pass turns on its side, then written back
 * in the glow's colour with premultiplied alpha. The other functions convert, test or save
 * pictures.
 */
#include "drawing/pixels.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace pelloran {
namespace {

// A box of width w has a variance of about w * w / 12, and variances add up over the passes: a
// blur of 6 at quality 3 gives 6 * sqrt(3 / 12) = 3.
double deviation(const Glow& glow) {
    return glow.blur * std::sqrt(glow.quality / 12.0);
}

/// Box-blurs the rows and returns them as columns, so that two calls blur both ways.
std::vector<float> blurAndTurn(const std::vector<float>& plane, int width, int height, int radius) {
    std::vector<float> turned(plane.size());
    const float weight = 1.0F / static_cast<float>(2 * radius + 1);
    for (int y = 0; y < height; ++y) {
        const float* row = plane.data() + static_cast<std::ptrdiff_t>(y) * width;
        float sum = 0;
        // Starting at -radius fills the running sum before the first output. Pixels beyond either
        // edge count as zero: with radius 1, the row 3, 6, 9 becomes 3, 6, 5.
        for (int x = -radius; x < width; ++x) {
            if (x + radius < width) sum += row[x + radius];
            if (x - radius > 0) sum -= row[x - radius - 1];
            if (x >= 0) turned.data()[static_cast<std::ptrdiff_t>(x) * height + y] = sum * weight;
        }
    }
    return turned;
}

template <class Function>
std::uint32_t mapColours(std::uint32_t colours, std::uint32_t alpha, Function map) {
    return alpha << 24 | map(colours >> 16 & 0xFF) << 16 | map(colours >> 8 & 0xFF) << 8 |
           map(colours & 0xFF);
}

}  // namespace

// Three boxes of radius r spread 3r pixels, and r is at most the deviation in pixels unless it was
// raised to 1; the margin covers that at scales from 1 up.
double haloReach(const Glow& glow) {
    return 3 * deviation(glow) + 3;
}

void makeHalo(const Pixels& pixels, const Glow& glow, double scale) {
    std::vector<float> plane;
    for (const std::uint32_t pixel : pixels) plane.push_back(static_cast<float>(pixel >> 24));

    // Three box blurs of this radius come close to a bell curve of this deviation.
    const int radius = std::max(1, static_cast<int>(deviation(glow) * scale));
    for (int pass = 0; pass < 3; ++pass) {
        plane = blurAndTurn(plane, pixels.width, pixels.height, radius);
        plane = blurAndTurn(plane, pixels.height, pixels.width, radius);
    }
    std::ranges::transform(plane, pixels.begin(), [&](float density) {
        const auto alpha =
            static_cast<std::uint32_t>(std::clamp(density * glow.strength, 0.0, 255.0));
        return mapColours(glow.colour, alpha,
                          [&](std::uint32_t value) { return value * alpha / 255; });
    });
}

void unpremultiply(const Pixels& pixels) {
    for (std::uint32_t& pixel : pixels) {
        const std::uint32_t alpha = pixel >> 24;
        if (alpha == 0 || alpha == 255) continue;
        // Fixed point with 16 fractional bits. Even 255 times the largest factor, 255 << 16, fits
        // in 32 bits. A colour of 100 at alpha 128 becomes 199.
        const std::uint32_t factor = (255U << 16) / alpha;
        pixel = mapColours(pixel, alpha, [&](std::uint32_t value) {
            return std::min(255U, (value * factor + 0x8000) >> 16);
        });
    }
}

bool isOpaque(const Pixels& pixels) {
    return std::ranges::all_of(pixels, [](std::uint32_t pixel) { return pixel >> 24 == 255; });
}

void swapRedAndBlue(const Pixels& pixels) {
    for (std::uint32_t& pixel : pixels)
        pixel = (pixel & 0xFF00FF00U) | (pixel >> 16 & 0xFFU) | (pixel & 0xFFU) << 16;
}

void writePng(const Pixels& pixels, const std::filesystem::path& file) {
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pixels.data), CAIRO_FORMAT_RGB24, pixels.width,
        pixels.height, pixels.width * 4);
    // The surface only borrows the pixels, and its format ignores their alpha byte. It is
    // destroyed before the status is checked, so that a failed write does not leak it.
    const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace pelloran
