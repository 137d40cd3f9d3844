// A thumb that flies from the room where it was tapped to the fever button, and closes itself there.
#pragma once

#include "framework/ui/UIController.h"
#include "game/Namespace.h"

namespace game {

struct ThumbUpViewData : UIArgs {
    explicit ThumbUpViewData(Vector3 inWorld) : startPos(inWorld) {}
    Vector3 startPos;
};

class ThumbUpView : public UIController {
public:
    bool IsMapEscape() const override { return false; }
    void OnShow() override;
};

}  // namespace game
