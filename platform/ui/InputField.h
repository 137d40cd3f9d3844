// One line of typed text. A click starts the typing; Enter or a press elsewhere ends it.
#pragma once

#include <string>

#include "platform/ui/PointerEvent.h"
#include "platform/ui/Text.h"

namespace platform {

class InputField : public UIElement, public IPointerHandler {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text);

    bool IsPointerTarget() const override { return true; }
    void OnPointerClick(const PointerEvent&) override { Focus(true); }

protected:
    void OnEnable() override { Focus(false); }
    void Update() override;

private:
    void Focus(bool focused);

    std::string _text;
    bool _focused = false;
    Ref<Text> _label;
    Ref<SceneObject> _placeholder;
    DESCRIBE(InputField, (), _text, _label, _placeholder)
};

}  // namespace platform
