// The tab of the office panel that shows who works there.
#pragma once

#include "game/rooms_ui/parts/PanelPart.h"
#include "game/staff/employees/views/EmployeeCard.h"

namespace game {

class RoomEmployeeView : public PanelPart {
public:
    void RefreshView(const RoomData& room, Delegate<void(const EmployeeAddonRuntimeInfo&)> onTraitTapped);

private:
    Ref<SceneObject> _nonePanel, _employeePanel;
    Ref<EmployeeCard> _profile;
    DESCRIBE(RoomEmployeeView, (), _nonePanel, _employeePanel, _profile)
};

}  // namespace game
