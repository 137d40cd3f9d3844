// The area around a dialog: touching it asks the view to close.
#pragma once

#include "framework/Framework.h"
#include "platform/core/Delegate.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/UIElement.h"

namespace framework {

class CloseImage : public UIElement, public IPointerHandler {
public:
    void SetClickEvent(Action action) { _clickEvent = std::move(action); }

    bool IsPointerTarget() const override { return true; }
    void OnPointerDown(const PointerEvent&) override { _clickEvent(); }

private:
    Action _clickEvent;
};

}  // namespace framework
