// Shows on a button whether its reward costs a video or is free.
#pragma once

#include "game/Namespace.h"
#include "platform/ui/Image.h"

namespace game {

class VideoButton : public Component {
protected:
    void Awake() override;

private:
    Ref<Image> _icon;
    Asset<Sprite> _freeAds, _video;
    DESCRIBE(VideoButton, (), _icon, _freeAds, _video)
};

}  // namespace game
