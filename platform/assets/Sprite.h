// A picture as views, decals and particles use it. Its address is that of an <Emoji>, <Svg> or <Picture> declaration,
// or "emoji:" and the emoji itself.
#pragma once

#include "platform/assets/Assets.h"
#include "platform/assets/Texture.h"

namespace platform {

class Sprite : public AssetBase {
public:
    explicit Sprite(std::shared_ptr<const Texture> texture, Vector4 border = Vector4(0))
        : texture(std::move(texture)), border(border) {}

    static void RegisterLoaders();

    Vector2 Size() const { return {texture->Width(), texture->Height()}; }

    std::shared_ptr<const Texture> texture;
    Vector4 border;  // left, bottom, right and top, in pixels: the edges that slicing does not stretch
};

}  // namespace platform
