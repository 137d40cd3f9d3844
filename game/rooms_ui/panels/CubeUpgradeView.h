// The panel of one built cube: its properties, add-ons and upgrade, and for a cleaner the choice of what to clean.
#pragma once

#include "game/rooms_ui/panels/AddonPanel.h"
#include "game/rooms_ui/parts/RoomPropertyView.h"

namespace game {

class CubeUpgradeView : public AddonPanel {
public:
    // SetTarget carries a CleanRoomTargetEventArg.
    enum class Events { Require, Upgrade, Finish, SetTarget, SpeedUp, Close };

    CubeUpgradeView()
        : AddonPanel({Events::Close, Events::Upgrade, Events::Finish, Events::SpeedUp, Events::Require}) {}

    void OnClickEvent(std::string_view button) override;
    void RefreshView() override;

private:
    void StepTarget(int step) const;

    Ref<PropertyList> _properties;
    Ref<SceneObject> _descPanel, _targetPanel;
    Ref<SwitchObject> _targetObjList;
    DESCRIBE(CubeUpgradeView, (AddonPanel), _properties, _descPanel, _targetPanel, _targetObjList)
};

}  // namespace game
