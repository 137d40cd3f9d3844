// The permanent buttons round the world, with their badges and the anchors that features hang their own notices on.
// Each feature answers the event of its own button, and asks Player to show or hide things here.
#pragma once

#include "framework/ui/UIController.h"
#include "game/Namespace.h"
#include "game/shell/hud/MainMenuState.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/UITweens.h"

namespace game {

class FeverButton;
class SeasonButtonView;

// Modules reach the buttons in two ways: they answer a member of Events through
// ModuleBase::OnViewEvent, or they take one of the nodes below and work on it directly. The
// accessors return what is bound at the time of the call, so none of them gives anything useful
// before the view's references are filled.
class MainMenuView : public UIController {
public:
    // OnViewEvent names this type as View::Events, so the nested enum has to keep that name. It
    // has no Close member, so CloseOnViewEvent can be used with this view only if an event is
    // passed explicitly.
    enum class Events {
        Employee,
        Reservation,
        Message,
        Mission,
        Shop,
        Option,
        TechnologyTree,
        Statistics,
        ExtraCash,
        AdsCash,
        Season,
        Fever,
        Location,
        DailyReward,
        Gallery
    };

    bool PlayShowSound() const override { return false; }
    bool IsMapEscape() const override { return false; }
    void OnClickEvent(std::string_view button) override;

    void Show(const MainMenuState& state);
    void PlayShowAnimation(bool show);
    void PlayRingSound() const;
    void PopMissionNotice();

    Ref<SceneObject> PromotionRoot() const { return _promotionRoot; }
    Ref<SceneObject> AdRewardNode() const { return _adRewardNode; }
    Ref<FeverButton> GetFeverButton() const { return _feverBtn; }
    // Read from the node at each call, so a caller that keeps the result does not follow later
    // movement of the button.
    Vector3 FeverNodePos() const { return _feverNodePos->Position(); }
    // Dereferences the reference without a test, so it must not be called before _seasonView is
    // bound.
    SeasonButtonView& SeasonView() const { return *_seasonView; }

private:
    Ref<SceneObject> _missionBadge, _reservationBadge, _messageBadge, _techBadge, _galleryNewBadge, _galleryUpBadge;
    Ref<Text> _missionNumber, _reservationText, _messageText, _adBoostTime;
    Ref<SceneObject> _reservationBtn, _messageObj, _dailyRewardBtn, _locationBtn, _feverNode, _feverNodePos;
    Ref<SceneObject> _boostLimitNode, _boostUnLimitNode, _boostBtnNode, _adRewardNode, _promotionRoot;
    Ref<FeverButton> _feverBtn;
    Ref<SeasonButtonView> _seasonView;
    Ref<Animator> _animator, _reservationRing;
    Asset<AudioClip> _ring;
    Ref<RectTransform> _missionNotice;
    // Run-time state, and so the one field that is absent from the DESCRIBE list below.
    Tween _missionNoticeAction;

    DESCRIBE(MainMenuView, (), _missionBadge, _reservationBadge, _messageBadge, _techBadge, _galleryNewBadge,
             _galleryUpBadge, _missionNumber, _reservationText, _messageText, _adBoostTime, _reservationBtn,
             _messageObj, _dailyRewardBtn, _locationBtn, _feverNode, _feverNodePos, _boostLimitNode, _boostUnLimitNode,
             _boostBtnNode, _adRewardNode, _promotionRoot, _feverBtn, _seasonView, _animator, _reservationRing, _ring,
             _missionNotice)
};

}  // namespace game
