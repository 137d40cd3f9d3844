/*
 * Makes textures, refusing sizes that are not positive and pixel data that does not match the
 * size.
 */
#include "platform/assets/Texture.h"

#include <stdexcept>

namespace platform {

Texture::Texture(int width, int height, Recipe recipe) : _width(width), _height(height), _recipe(std::move(recipe)) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("A texture needs a width and a height");
    const auto* pixels = std::get_if<Pixels>(&_recipe);
    // Four bytes a pixel, so 2 by 3 needs 24. Starting with a size_t keeps a large product from
    // overflowing int.
    if (pixels && pixels->rgba.size() != size_t{4} * width * height)
        throw std::invalid_argument("The pixels do not fill the texture");
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<uint8_t> rgba) {
    return std::make_shared<Texture>(width, height, Pixels{std::move(rgba)});
}

}  // namespace platform
