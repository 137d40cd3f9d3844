// Shows one of several sprites.
#pragma once

#include <vector>

#include "game/Namespace.h"
#include "platform/ui/Image.h"

namespace game {

class SwitchImage : public Component {
public:
    Ref<Image> imgTex;
    std::vector<Asset<Sprite>> textures;
    DESCRIBE(SwitchImage, (), imgTex, textures)

    // An index outside the list clears the sprite.
    void SetTexture(int index) {
        imgTex->sprite = index >= 0 && index < std::ssize(textures) ? textures[index] : nullptr;
    }
};

}  // namespace game
