// Ends its node at the top of the screen's safe area.
#pragma once

#include "game/Namespace.h"
#include "platform/scene/Screen.h"
#include "platform/ui/UIElement.h"

namespace game {

class OffsetNode : public UIElement {
protected:
    void Start() override {
        const Screen::Area safe = Screen::SafeArea();
        const float top = static_cast<float>(safe.y + safe.height) / Screen::Size().y;
        Rectangle().SetAnchors(Rectangle().AnchorMin(), {Rectangle().AnchorMax().x, top});
    }
};

}  // namespace game
