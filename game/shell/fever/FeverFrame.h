// The glow round the screen while a fever runs, with the game's speed.
#pragma once

#include "framework/ui/UIController.h"
#include "game/Namespace.h"
#include "platform/ui/Text.h"

namespace game {

struct FeverFrameData : UIArgs {
    explicit FeverFrameData(float timeScale) : speed(timeScale) {}
    float speed;
};

class FeverFrame : public UIController {
public:
    bool IsMapEscape() const override { return false; }
    void OnShow() override {
        UIController::OnShow();
        _rate->SetText(fmt::format("{:.1f}x", Data<FeverFrameData>().speed));
    }

private:
    Ref<Text> _rate;

    DESCRIBE(FeverFrame, (), _rate)
};

}  // namespace game
