// The main menu's button of the running season: its icon, the time left, and the progress to the next prize.
#pragma once

#include "game/Namespace.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class SeasonButtonView : public Component {
public:
    void SetView(bool show, Asset<Sprite> icon);
    void UpdateProgress(std::int64_t secondsLeft);
    void UpgradeExpProgress(int exp, int totalExp);
    void UpgradeClaim();

private:
    void ShowProgress(float fill, bool claim);

    Ref<Animator> _animator;
    Ref<Text> timeText;
    Ref<SceneObject> progressObj, claimObj;
    Ref<Image> progress, seasonIcon;
    Asset<AudioClip> audioClip;

    DESCRIBE(SeasonButtonView, (), _animator, timeText, progressObj, claimObj, progress, seasonIcon, audioClip)
};

}  // namespace game
