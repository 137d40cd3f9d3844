// The way to a room's next level: what is missing, or the price, or the buttons that shorten the running work. Whoever
// holds it answers its buttons. At the top level it hides.
#pragma once

#include "framework/ui/widgets/ButtonObject.h"
#include "game/rooms_ui/parts/RequirementLine.h"
#include "game/rooms_ui/parts/UpgradeTimer.h"

namespace game {

class UpgradeOffer : public PanelPart {
public:
    void Show(const RoomData& room);
    void OnCashChange();
    RoomRequireEventArg Missing() const { return _requirement ? _requirement->Missing() : RoomRequireEventArg(); }

    Ref<ButtonObject> upgradeBtn, finishBtn, doubleFinishBtn, speedupBtn;

private:
    void Update() override;
    void ShowPrice();
    void ShowFinishPrice();

    Ref<UpgradeTimer> _timer;
    // Without one, a missing requirement only greys the price.
    OptionalRef<RequirementLine> _requirement;
    Ref<Image> _upgradeBtnIcon;
    Ref<Text> _upgradeCaption, _upgradeCostTxt, _finishCostTxt, _doubleFinishText, _speedUpTxt;
    Ref<SceneObject> _doubleBtnObj;
    // Writes the cost as it is computed, without thousands commas.
    bool _plainPrice = false;
    DESCRIBE(UpgradeOffer, (), upgradeBtn, finishBtn, doubleFinishBtn, speedupBtn, _timer, _requirement,
             _upgradeBtnIcon, _upgradeCaption, _upgradeCostTxt, _finishCostTxt, _doubleFinishText, _speedUpTxt,
             _doubleBtnObj, _plainPrice)

    Ref<const RoomData> _room;
};

}  // namespace game
