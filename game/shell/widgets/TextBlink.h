// Fades a label in and out, once every two seconds.
#pragma once

#include <cmath>

#include "game/Namespace.h"
#include "platform/core/Clock.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"

namespace game {

class TextBlink : public Component {
public:
    Color originColor;
    Ref<Text> blockText;
    DESCRIBE(TextBlink, (), originColor, blockText)

private:
    void FixedUpdate() override {
        blockText->color = originColor.WithAlpha(static_cast<float>(1 - std::abs(std::fmod(Clock::Time(), 2) - 1)));
    }
};

}  // namespace game
