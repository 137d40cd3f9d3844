// The small entry on the screen for a team event, from its offer to its claim. It is not modal.
#pragma once

#include "framework/ui/UIController.h"
#include "game/Namespace.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/UITweens.h"

namespace game {

class TeamReservationNotice : public UIController {
public:
    enum class Events { ShowDetail };

    bool PlayShowSound() const override { return false; }
    bool IsMapEscape() const override { return false; }
    void OnShow() override;
    void OnClickEvent(std::string_view) override { Post(Events::ShowDetail); }

    // The bar takes `time` seconds to move.
    void RefreshView(float time);
    void RefreshServerTime(int seconds);
    void PlayShowAnimation(bool show);

private:
    Ref<Image> _icon, _progress;
    Ref<Text> _progressDesc, _remaingTime;
    Ref<SceneObject> _progressNode, _remainningNode, _claimNode;
    Ref<CanvasGroup> _canvasGroup;
    Asset<AudioClip> _showAudioClip1;
    DESCRIBE(TeamReservationNotice, (), _icon, _progress, _progressDesc, _remaingTime, _progressNode, _remainningNode,
             _claimNode, _canvasGroup, _showAudioClip1)

    Tween _fill, _fade;
};

}  // namespace game
