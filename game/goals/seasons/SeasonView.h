// The running season: its time, its experience and its track of rewards. It is opened with the SeasonRuntimeInfo.
#pragma once

#include "framework/ui/UIController.h"
#include "game/goals/seasons/SeasonBonusView.h"
#include "platform/scene/Template.h"

namespace game {

class SeasonView : public UIController {
public:
    enum class Events { Close, Purchase };

    void OnShow() override;
    void OnClickEvent(std::string_view button) override {
        Route(button, {{"close_btn", Events::Close}, {"purchase_btn", Events::Purchase}});
    }
    void OnCloseView() override { Post(Events::Close); }

    // The header and every cell.
    void RefreshView();
    void RefreshTimer(std::int64_t seconds);

private:
    Task<> ScrollToNewestLevels();

    Ref<Text> nameText, levelText, expText, timeText;
    Ref<Image> roomIcon, expProgress, expIcon, expIconEnable, expIconDisable;
    Ref<SwitchObject> expSwitcher;
    Ref<SceneObject> purchaseBtn;
    Ref<RectTransform> bonusContent;
    Asset<Template> bonusPrefab;
    // Cash, gems, tokens, a story, then the skills from 1.
    std::vector<Asset<Sprite>> bonusIcons;
    DESCRIBE(SeasonView, (), nameText, levelText, expText, timeText, roomIcon, expProgress, expIcon, expIconEnable,
             expIconDisable, expSwitcher, purchaseBtn, bonusContent, bonusPrefab, bonusIcons)

    std::vector<Ref<SeasonBonusView>> _cells;
};

}  // namespace game
