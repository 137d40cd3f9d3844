// A zone that reacts as soon as it is touched, not on release.
#pragma once

#include "framework/ui/widgets/ButtonObject.h"
#include "game/Namespace.h"
#include "platform/ui/UIElement.h"

namespace game {

class ClickImage : public UIElement, public IPointerHandler {
public:
    void AddListener(Action callback) {
        _clickEvent.Add(std::move(callback));
        _clickEvent.Add(UISoundListener(_sound));
    }
    void RemoveListener() { _clickEvent.Clear(); }

    bool IsPointerTarget() const override { return true; }
    void OnPointerDown(const PointerEvent&) override { _clickEvent(); }

private:
    Signal<> _clickEvent;
    Asset<AudioClip> _sound;
    DESCRIBE(ClickImage, (), _sound)
};

}  // namespace game
