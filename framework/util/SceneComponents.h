// Small components that content places in scenes and on cameras.
#pragma once

#include "framework/Framework.h"
#include "platform/assets/Sprite.h"
#include "platform/scene/ImageEffect.h"

namespace framework {

// Ends every tween and drops the unused assets, then goes on to the launch scene.
class SceneClean : public Component {
protected:
    void Awake() override;
    void Start() override;
};

// Makes the canvas scaler beside it match the height of a wide screen and the width of any other.
class ScreenAdapter : public Component {
protected:
    void Start() override;
};

// Filmic tone mapping; its material is "Materials/ACES".
class ACES : public ImageEffect {
    DESCRIBE(ACES, (ImageEffect))
};

// A marker without behaviour.
class PackageTime : public Component {};

namespace TextureToSprite {
inline Asset<Sprite> Convert(std::shared_ptr<const Texture> texture2D) {
    return std::make_shared<Sprite>(std::move(texture2D));
}
}  // namespace TextureToSprite

}  // namespace framework
