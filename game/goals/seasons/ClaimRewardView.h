// Shows one reward of the season's track. It is opened with a ClaimRewardData; the back key continues too.
#pragma once

#include "framework/ui/UIController.h"
#include "framework/ui/widgets/ButtonObject.h"
#include "game/Namespace.h"
#include "platform/animation/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

struct ClaimRewardData;

// Pours a reward's shards into the skill's bar. Of several levels gained at once, one is played.
class SkillBonusView : public Component {
public:
    void ShowAnimation(const ClaimRewardData& data);

private:
    void ShowMissing(int pieces);
    void ShowLevel(int level);
    Motion CountMissing(int from, int to);

    Ref<Text> pieceText, levelText, descText;
    Ref<Image> progressBar;
    Asset<AudioClip> levelUpClip;
    DESCRIBE(SkillBonusView, (), pieceText, levelText, descText, progressBar, levelUpClip)
};

class ClaimRewardView : public UIController {
public:
    enum class Events { Continue };  // with the view's data

    void OnShow() override;
    void OnClickEvent(std::string_view button) override;
    void OnCloseView() override;

private:
    Ref<Text> bonusName, bonusDesc, bonusNumber;
    Ref<Image> bonusIcon;
    Ref<SkillBonusView> skillView;
    Ref<ButtonObject> continueBtn;
    Asset<AudioClip> popClip;
    DESCRIBE(ClaimRewardView, (), bonusName, bonusDesc, bonusNumber, bonusIcon, skillView, continueBtn, popClip)
};

}  // namespace game
