// Covers the screen while the store is at work. It has no controls, and swallows the back key.
#pragma once

#include "framework/ui/UIController.h"
#include "game/Namespace.h"

namespace game {

class ProcessingWaitView : public UIController {
public:
    bool PlayShowSound() const override { return false; }
};

}  // namespace game
