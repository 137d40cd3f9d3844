// An owned pet's page: its model, its bonus, what is known about it, and the way to its next level.
#pragma once

#include "framework/ui/UIController.h"
#include "game/Namespace.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/ModelImage.h"
#include "platform/ui/Text.h"

namespace game {

struct GalleryInfo;

struct GalleryDetailViewData : UIArgs {
    explicit GalleryDetailViewData(int pet) : petId(pet) {}
    int petId;
};

class GalleryDetailView : public UIController {
public:
    enum class Events { Claim, Upgrade, Close };  // the first two with a GalleryCollectArg

    void OnShow() override;
    void OnClickEvent(std::string_view button) override;
    void OnCloseView() override { Post(Events::Close); }

    // With `anim` it celebrates a new level.
    void RefreshView(bool anim);

private:
    void ShowNextStep(int level);
    void Celebrate();

    Ref<Text> petName, petAddonText, petAddonValue;
    std::vector<Ref<SceneObject>> petEnableDescIcon, petDisableDescIcon;
    std::vector<Ref<Text>> petDescList;
    Ref<SceneObject> progressContent, progressObj, claimObj, maxContent, upgradeContent;
    Ref<Text> progressDesc, progressBonus, progressText, upgradeAddonValueText, upgradeCostText;
    Ref<ModelImage> _previewModelRoot;
    Asset<AudioClip> _levelupSound;
    DESCRIBE(GalleryDetailView, (), petName, petAddonText, petAddonValue, petEnableDescIcon, petDisableDescIcon,
             petDescList, progressContent, progressObj, claimObj, maxContent, upgradeContent, progressDesc,
             progressBonus, progressText, upgradeAddonValueText, upgradeCostText, _previewModelRoot, _levelupSound)

    const GalleryInfo* _pet = nullptr;
};

}  // namespace game
