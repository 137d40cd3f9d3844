// One level of the season's track, with its free reward and the pass's.
#pragma once

#include <span>

#include "framework/ui/widgets/ButtonObject.h"
#include "game/goals/seasons/SeasonRuntimeInfo.h"
#include "game/shell/widgets/SwitchObject.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

// A reward in either column.
class SeasonRewardTile : public Component {
public:
    void SetReward(Asset<Sprite> icon, const SeasonReward& reward, Action onClaim);
    void SetState(bool unlocked, bool claimed);

private:
    Ref<Image> _icon;
    Ref<Text> _number, _tipsText;
    Ref<SceneObject> _lock, _claimed;
    Ref<ButtonObject> _claimBtn, _tipsBtn;
    Ref<Animator> _tipsAnim;
    DESCRIBE(SeasonRewardTile, (), _icon, _number, _tipsText, _lock, _claimed, _claimBtn, _tipsBtn, _tipsAnim)
};

class SeasonBonusView : public Component {
public:
    enum class Events { Claim };  // with a shared ClaimRewardData

    // The icons are the season view's, in the order of SeasonRuntimeInfo::GetBonusIconIndex.
    void SetData(std::shared_ptr<SeasonRuntimeInfo> season, int index, std::span<const Asset<Sprite>> icons);
    void RefreshView();

private:
    SeasonRewardTile& Tile(bool vip) const { return vip ? *_vip : *_free; }
    void OnClaim(bool vip);

    Ref<SeasonRewardTile> _free, _vip;
    Ref<SwitchObject> spilterSwitcher;
    Ref<SceneObject> currentHalo;
    Ref<Text> levelText1, levelText2;
    DESCRIBE(SeasonBonusView, (), _free, _vip, spilterSwitcher, currentHalo, levelText1, levelText2)

    std::shared_ptr<SeasonRuntimeInfo> _season;
    int _index = 0;
};

}  // namespace game
