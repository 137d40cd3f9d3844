// The button of a promotion at the edge of the main menu, with the time that is left.
#pragma once

#include "framework/ui/widgets/ButtonObject.h"
#include "game/Namespace.h"
#include "game/shell/hud/CampaignNotice.h"
#include "platform/ui/UITweens.h"

namespace game {

class PromotionNotice : public CampaignNotice {
public:
    enum class Events { Click = 1 };

    // Slides in.
    void Show(std::int64_t seconds);
    void SetIcon(Asset<Sprite> icon) { _icon->sprite = std::move(icon); }
    void RefreshTime(std::int64_t seconds);
    void PlayShowAnimation(bool show) override;
    // Slides out, and is then destroyed.
    void Hide();

protected:
    Asset<AudioClip> _showSound;
    Ref<ButtonObject> _button;
    Ref<CanvasGroup> _group;
    Ref<Image> _icon;
    Ref<Text> _time;
    DESCRIBE(PromotionNotice, (), _showSound, _button, _group, _icon, _time)

private:
    Tween _slide, _fade;
};

// Events go by the class of their sender, so each promotion has a notice of its own.
class LimitedTimeGiftPackNotice : public PromotionNotice {
    DESCRIBE(LimitedTimeGiftPackNotice, (PromotionNotice))
};

class SeansonNotice : public PromotionNotice {
    DESCRIBE(SeansonNotice, (PromotionNotice))
};

}  // namespace game
