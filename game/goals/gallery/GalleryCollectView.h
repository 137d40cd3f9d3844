// Welcomes a pet that has just been collected. It is opened with a GalleryDetailViewData.
#pragma once

#include "framework/ui/UIController.h"
#include "game/Namespace.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class GalleryCollectView : public UIController {
public:
    enum class Events { Close };

    void OnShow() override;
    void OnClickEvent(std::string_view button) override;

private:
    Ref<Text> petName;
    Ref<Image> petAvatar;
    Ref<SceneObject> content, continueObj;
    Asset<AudioClip> openSound;
    DESCRIBE(GalleryCollectView, (), petName, petAvatar, content, continueObj, openSound)

    bool _animOK = false;
};

}  // namespace game
