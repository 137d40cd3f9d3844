// The running mission on the main menu. A tap claims its reward, or else asks the way to its goal.
#pragma once

#include "game/goals/missions/IMissionUnit.h"
#include "platform/ui/UITweens.h"

namespace game {

class MissionItemView : public Component {
public:
    // Both carry the mission's id.
    enum class Events { ReceiveReward, GotoMission };

    void SetData(std::shared_ptr<const IMissionUnit> missionUnit);
    void RefreshItemView();
    void PopIn();
    // Lets go of the mission, and ends when the item is out of sight.
    Task<> PopOut();
    Vector3 GetRewardIconPosition() const { return _awardIcon->Node().Position(); }

private:
    void Awake() override;

    void OnClick();
    void SlideTo(float x);
    float HiddenX() const;

    Ref<SceneObject> _card, _status;
    Ref<Text> _desc, _awardText, _progress;
    Ref<Image> _kindIcon, _awardIcon, _progressFill;
    // By MissionType and by ItemType, which both count from 1.
    std::vector<Asset<Sprite>> _kindIcons, _itemIcon;
    std::vector<Color> _awardTypeColor;
    DESCRIBE(MissionItemView, (), _card, _status, _desc, _awardText, _progress, _kindIcon, _awardIcon, _progressFill,
             _kindIcons, _itemIcon, _awardTypeColor)

    std::shared_ptr<const IMissionUnit> _missionUnit;
    Tween _action;
};

}  // namespace game
