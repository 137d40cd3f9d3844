// Gives an image the width of this node, and the height that keeps the image's proportions.
#pragma once

#include "game/Namespace.h"
#include "platform/ui/Image.h"

namespace game {

class ImageFitWidth : public UIElement {
public:
    Ref<platform::Image> Image;
    DESCRIBE(ImageFitWidth, (), Image)

protected:
    void Start() override {
        const Vector2 size = Image->Rectangle().Size();
        if (size.x > 0) Image->Rectangle().SetSize(size * (Rectangle().Width() / size.x));
    }
};

}  // namespace game
