/*
 * Converts, scales, pads and saves pixels in memory. Colours are premultiplied on the way in, so
 * that the averaging in Resized gives transparent pixels no weight in the colour.
 */
#include "platform/desktop/Bitmap.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace platform {

Bitmap Bitmap::FromStraightAlpha(int width, int height, const uint8_t* rgba, size_t bytesPerRow) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Rows may be padded, so the row offset comes from bytesPerRow and not from the width.
            const uint8_t* p = rgba + y * bytesPerRow + x * sizeof(Pixel);
            // Integer division rounds down: 200 at alpha 128 becomes 100.
            bitmap.At(x, y) = Pixel(p[0] * p[3] / 255, p[1] * p[3] / 255, p[2] * p[3] / 255, p[3]);
        }
    }
    return bitmap;
}

Bitmap Bitmap::Resized(int newWidth, int newHeight) const {
    if (newWidth == width && newHeight == height) return *this;
    const Vector2 step = Vector2(width, height) / Vector2(newWidth, newHeight);
    // The length of the pixel's unit span that lies between the two edges. From 3 pixels to 2 the
    // step is 1.5, so the first new pixel takes all of pixel 0 and half of pixel 1, divided by
    // 1.5.
    const auto overlap = [](int pixel, float from, float to) {
        return std::min(pixel + 1.0f, to) - std::max<float>(pixel, from);
    };
    Bitmap result(newWidth, newHeight);
    for (int y = 0; y < newHeight; ++y) {
        for (int x = 0; x < newWidth; ++x) {
            const Vector2 from = Vector2(x, y) * step;
            // Rounding could push the last edge past the bitmap and make the loops read outside
            // it.
            const Vector2 to = glm::min(from + step, Vector2(width, height));
            Vector4 sum(0);
            for (int v = static_cast<int>(from.y); v < to.y; ++v)
                for (int u = static_cast<int>(from.x); u < to.x; ++u)
                    sum += Vector4(At(u, v)) * (overlap(u, from.x, to.x) * overlap(v, from.y, to.y));
            // The conversion truncates, so adding a half rounds to nearest; the cap keeps 255.5
            // within a byte.
            result.At(x, y) = Pixel(glm::min(sum / (step.x * step.y) + 0.5f, 255.0f));
        }
    }
    return result;
}

Bitmap Bitmap::Bordered() const {
    Bitmap result(width + 2, height + 2);
    // Clamping repeats the edges: columns 0 1 2 become 0 0 1 2 2.
    for (int y = 0; y < result.height; ++y)
        for (int x = 0; x < result.width; ++x)
            result.At(x, y) = At(std::clamp(x - 1, 0, width - 1), std::clamp(y - 1, 0, height - 1));
    return result;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    // The surface borrows these pixels without copying or freeing them.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                           static_cast<int>(width * sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
}

}  // namespace platform
