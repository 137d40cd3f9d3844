// On a screen canvas: scales it to match the reference size along one axis, in place of fitting all of it in.
#pragma once

#include "platform/scene/Component.h"

namespace platform {

class CanvasScaler : public Component {
public:
    // 0 matches the width, 1 the height.
    float matchWidthOrHeight = 0;
    DESCRIBE(CanvasScaler, (), matchWidthOrHeight)
};

}  // namespace platform
