// The card of one appointment. On the current page it opens out to show its button, or the guest's verdict.
#pragma once

#include "framework/assets/SyncAssetBlock.h"
#include "framework/ui/widgets/ButtonObject.h"
#include "game/Namespace.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class SingleReservationObject;

class SingleReservationItemView : public Component {
public:
    // Both take the appointment's serial.
    Delegate<void(int)> AcceptTask, ReceiveAward;

    // The block is that of the view, which outlives its cards.
    void Init(std::shared_ptr<const SingleReservationObject> appointment, SyncAssetBlock& assetBlock);
    int Serial() const;
    Vector3 RewardPosition() const { return _totalCashIcon->Position(); }
    Vector3 GemRewardPosition() const { return _gemIcon->Position(); }

    void RefreshItem();
    void RefreshTime(int seconds);

    void Selected();
    void UnSelected();
    void Enlarge() { Scale(1); }
    void Shrink() { Scale(SmallScale); }

private:
    static constexpr float SmallScale = 0.9f;

    void Awake() override;
    void ShowVerdict();
    void Scale(float scale);
    void Unfold(float height, bool selected);

    Ref<RectTransform> _itemRect;
    Ref<Image> _sectorType, _avatar, _roomType;
    Ref<Text> _guestName, _roomName, _awardCash, _status, _extraBonusDesc, _extraBonusAward, _extraBonusAwardGem,
        _totalAward;
    Ref<SceneObject> _sp, _statusNode, _expandNode, _total, _result, _totalCashIcon, _gemIcon;
    std::vector<Ref<Image>> _stars;
    std::vector<Ref<SceneObject>> _thumbs;
    Ref<ButtonObject> _acceptButton, _claimButton;
    DESCRIBE(SingleReservationItemView, (), _itemRect, _sectorType, _avatar, _roomType, _guestName, _roomName,
             _awardCash, _status, _extraBonusDesc, _extraBonusAward, _extraBonusAwardGem, _totalAward, _sp, _statusNode,
             _expandNode, _total, _result, _totalCashIcon, _gemIcon, _stars, _thumbs, _acceptButton, _claimButton)

    std::shared_ptr<const SingleReservationObject> _viewData;
    SyncAssetBlock* _assetBlock = nullptr;
    // Apart, so that a press while the card opens does not leave it half open.
    Tween _scaleAction, _foldAction;
    bool _selected = false;
};

}  // namespace game
