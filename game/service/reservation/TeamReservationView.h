// A team event in full: what it asks, its tiers of rewards, how far it has come, and the buttons to accept and claim.
#pragma once

#include "framework/ui/UIController.h"
#include "framework/ui/widgets/ButtonObject.h"
#include "game/Namespace.h"
#include "game/shell/player/ItemType.h"
#include "platform/animation/Animator.h"
#include "platform/ui/UITweens.h"

namespace game {

struct TeamEvent;

// One tier: grey until it is reached, with a tip that a tap shows.
class TeamRewardTier : public Component {
public:
    void Show(int target, ItemType item, int amount);
    void SetReached(bool reached) { _icon->grey = !reached; }

private:
    void Awake() override;

    Ref<ButtonObject> _button;
    Ref<Image> _icon;
    Ref<Text> _target, _number, _tipText;
    Ref<Animator> _tip;
    DESCRIBE(TeamRewardTier, (), _button, _icon, _target, _number, _tipText, _tip)
};

class TeamReservationView : public UIController {
public:
    enum class Events { ReservationAccepted, GetReward, Close };

    bool IsMapEscape() const override { return false; }
    void OnShow() override;
    void OnClickEvent(std::string_view button) override;
    void OnCloseView() override { Post(Events::Close); }

    void RefreshView();
    // The bar takes `time` seconds to move.
    void RefreshProgress(float time);
    void RefreshServerTime(int seconds);

private:
    const TeamEvent& Event() const;

    Ref<Text> _eventName, _eventDesc, _sectorName, _target, _progressDesc, _curCashBonus, _maxCashBonus, _time;
    Ref<Image> _eventPreview, _sectorIcon, _progress;
    Ref<RectTransform> _progressAnchor;
    std::vector<Ref<TeamRewardTier>> _rewards;
    Ref<SceneObject> _claim, _accept, _acceptBtn;
    DESCRIBE(TeamReservationView, (), _eventName, _eventDesc, _sectorName, _target, _progressDesc, _curCashBonus,
             _maxCashBonus, _time, _eventPreview, _sectorIcon, _progress, _progressAnchor, _rewards, _claim, _accept,
             _acceptBtn)

    Tween _progressAction;
};

}  // namespace game
