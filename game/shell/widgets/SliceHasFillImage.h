// A nine-sliced image that shrinks with its fill amount, so that a bar keeps its round end.
#pragma once

#include "game/Namespace.h"
#include "platform/ui/Image.h"

namespace game {

class SliceHasFillImage : public Image {
public:
    bool fillCenter = true;
    DESCRIBE(SliceHasFillImage, (Image), fillCenter)

    SliceHasFillImage() { fill = FillMethod::Horizontal; }
    void Paint(Painter& painter) override;
};

}  // namespace game
