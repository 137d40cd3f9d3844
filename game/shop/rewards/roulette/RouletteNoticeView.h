// A button that leads to the lucky wheel.
#pragma once

#include "framework/input/InputEventDispatcher.h"
#include "framework/ui/widgets/ButtonObject.h"
#include "game/Namespace.h"

namespace game {

class RouletteNoticeView : public Component {
public:
    enum class Events { Show = 1 };

private:
    void Awake() override {
        _button->AddListener({this, [this] { Entry().InputEventDispatcher().FireInputEvent(*this, Events::Show); }});
    }

    Ref<ButtonObject> _button;
    DESCRIBE(RouletteNoticeView, (), _button)
};

}  // namespace game
