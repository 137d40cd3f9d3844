// On a camera's node: once the camera has drawn, the picture is copied through a material.
#pragma once

#include "platform/assets/Assets.h"
#include "platform/scene/Component.h"

namespace platform {

// Declared as <Material address="...">, whose text defines `vec3 Shade(vec3 color)` in GLSL.
struct Material : AssetBase {
    explicit Material(std::string source) : shader(std::move(source)) {}
    std::string shader;
};

class ImageEffect : public Component {
public:
    Asset<Material> material;
    DESCRIBE(ImageEffect, (), material)
};

}  // namespace platform
