// The main menu's fever button: it fills with points, glows when ready, and counts a running fever down.
#pragma once

#include "game/Namespace.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class FeverButton : public Component {
public:
    void RefreshNormal(int points);
    void RefreshProgress(double remain, float duration);
    void ShowCash(int cash);

private:
    void Update() override;

    Ref<Image> progress;
    Ref<Text> countdown, reward;
    Ref<SceneObject> feverOpen, glow;
    DESCRIBE(FeverButton, (), progress, countdown, reward, feverOpen, glow)

    bool _upTrack = false;
};

}  // namespace game
