// Icons that burst out at a point of the screen, hover, and fly one by one into a counter. The view closes itself.
#pragma once

#include "framework/ui/UIController.h"
#include "game/Namespace.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Template.h"

namespace game {

struct RewardViewData : UIArgs {
    // An item name, which chooses the icon.
    std::string ItemType;
    int AnimationNumber = 1;
    // Runs as each icon lands.
    Action RefreshCall;
    Vector3 FromPosition{0};
    Vector3 ToPosition{0};
    // The sounds of each icon's landing and of its coming into view.
    std::string Audio;
    std::string createAudio;
};

class RewardView : public UIController {
public:
    bool PlayShowSound() const override { return false; }
    bool IsMapEscape() const override { return false; }
    Task<bool> OnInitNode(UIAssetBlock& assetBlock) override;
    void OnShow() override;

private:
    Asset<Template> _award;
    DESCRIBE(RewardView, (), _award)

    Asset<AudioClip> _audio, _show;
};

}  // namespace game
