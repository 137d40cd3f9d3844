// The row that sells the next level of one add-on, and offers a vault refill when only that stands in the way.
#pragma once

#include "framework/ui/widgets/ButtonObject.h"
#include "game/rooms_ui/parts/PanelPart.h"
#include "platform/animation/Animator.h"

namespace game {

struct RoomAddonData;

class RoomAddonItemView : public PanelPart {
public:
    // Upgrade carries an UpgradeRoomEventArg.
    enum class Events { Upgrade, ReFill };

    void InitView(const RoomData& room, int addonId);
    void RefreshView();
    void PlayGlow() { _upgradeAnim->SetTrigger("glow"); }
    void OnCashChange();
    bool NeedFillBtn() const;

private:
    int Price() const;
    void OnUpgradeBtn() const;
    void OnFillBtn() const;

    Ref<Image> _addonIcon, _progressImg;
    Ref<Text> _addonNameTxt, _addonDescTxt, _valueTxt, _levelTxt, _costTxt;
    Ref<SceneObject> _checkObj, _progressObj;
    Ref<ButtonObject> _upgradeBtn, _refillBtn;
    Ref<Animator> _upgradeAnim;
    DESCRIBE(RoomAddonItemView, (), _addonIcon, _progressImg, _addonNameTxt, _addonDescTxt, _valueTxt, _levelTxt,
             _costTxt, _checkObj, _progressObj, _upgradeBtn, _refillBtn, _upgradeAnim)

    Ref<const RoomData> _roomData;
    std::shared_ptr<const RoomAddonData> _addonData;
};

}  // namespace game
