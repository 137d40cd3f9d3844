// One cube in its department's list: build it, upgrade it, or open its own panel for the add-ons.
#pragma once

#include "game/rooms_ui/parts/RoomPropertyView.h"
#include "game/rooms_ui/parts/UpgradeOffer.h"
#include "platform/animation/Animator.h"

namespace game {

class CubeItemView : public PanelPart {
public:
    // Improve carries a std::shared_ptr<RoomViewData>, the others an UpgradeRoomEventArg.
    enum class Events { Upgrade, Improve, Finish, SpeedUp };

    void InitView(RoomData& cube);
    // showAnim lights the row up only for a built cube with nothing under way, as an ended build or upgrade leaves it.
    void RefreshView(bool showAnim = false);
    void OnCashChange() { _offer->OnCashChange(); }

private:
    void PostOnClick(ButtonObject& button, Events event, bool whileUpgrading);
    void RefreshTargetView();

    Ref<Image> _staffIcon, _progressBar;
    Ref<Text> _staffNameTxt, _staffLevelTxt;
    Ref<PropertyList> _properties;
    Ref<SceneObject> _progressObj, _targetPanel, _salonTarget, _clinicTarget;
    Ref<UpgradeOffer> _offer;
    Ref<ButtonObject> _improveBtn;
    Ref<Animator> _upgradeAnim;
    DESCRIBE(CubeItemView, (), _staffIcon, _progressBar, _staffNameTxt, _staffLevelTxt, _properties, _progressObj,
             _targetPanel, _salonTarget, _clinicTarget, _offer, _improveBtn, _upgradeAnim)

    Ref<RoomData> _roomData;
};

}  // namespace game
