// The curves along which tweens and animation keys travel from one value to the next.
#pragma once

#include "platform/core/Describe.h"

namespace platform {

enum class Ease {
    Linear,
    Step,  // stays at the start until the very end
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InQuart,
    InBack,
    OutBack,
    OutBounce,
};
DESCRIBE_ENUM(Ease, Linear, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InQuart,
              InBack, OutBack, OutBounce)

// Exactly 0 up to t = 0 and exactly 1 from t = 1; the Back curves leave that range in between.
float Eased(Ease ease, float t);

}  // namespace platform
