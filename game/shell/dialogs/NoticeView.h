// The base of notices that sound, fade in, stay a moment, fade out and close themselves.
#pragma once

#include "framework/ui/UIController.h"
#include "game/Namespace.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/UIElement.h"

namespace game {

class NoticeView : public UIController {
public:
    bool PlayShowSound() const override { return false; }
    bool IsMapEscape() const override { return false; }
    void OnShow() override;

private:
    Ref<CanvasGroup> _canvasGroup;
    Asset<AudioClip> _sound;

    DESCRIBE(NoticeView, (), _canvasGroup, _sound)
};

}  // namespace game
