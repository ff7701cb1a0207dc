#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "stage/effects.h"

namespace pelloran {

/// Rows of ARGB pixels with premultiplied alpha, owned by someone else.
struct Pixels {
    std::uint32_t* data = nullptr;
    int width = 0;
    int height = 0;

    std::uint32_t* begin() const { return data; }
    std::uint32_t* end() const { return data + static_cast<std::ptrdiff_t>(width) * height; }
};

/// How far a halo reaches beyond its silhouette, in stage units.
double haloReach(const Glow& glow);

/// Replaces a picture by its halo. `scale` is the number of pixels in a stage unit.
void makeHalo(const Pixels& pixels, const Glow& glow, double scale);

/// Divides the colours by their alpha.
void unpremultiply(const Pixels& pixels);

bool isOpaque(const Pixels& pixels);

/// Turns A, R, G, B words into A, B, G, R ones.
void swapRedAndBlue(const Pixels& pixels);

/// Writes an opaque picture.
void writePng(const Pixels& pixels, const std::filesystem::path& file);

}  // namespace pelloran
