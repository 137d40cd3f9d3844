// Pixels in memory: premultiplied RGBA, top row first.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

struct Bitmap {
    using Pixel = glm::u8vec4;

    Bitmap(int width, int height) : width(width), height(height), pixels(size_t(width) * height, Pixel(0)) {}
    static Bitmap FromStraightAlpha(int width, int height, const uint8_t* rgba, size_t bytesPerRow);

    Pixel& At(int x, int y) { return pixels[size_t(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[size_t(y) * width + x]; }

    // Each new pixel is the mean of the area that it covers.
    Bitmap Resized(int newWidth, int newHeight) const;
    // With the outermost pixels repeated once all round, so that filtering never reaches a neighbour in an atlas.
    Bitmap Bordered() const;
    // For an opaque bitmap. Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    int width;
    int height;
    std::vector<Pixel> pixels;
};

}  // namespace platform
