// The staff page of the employee screen: those who work nowhere, and those who work.
#pragma once

#include <span>

#include "game/staff/employees/views/EmployeeCard.h"

namespace game {

class EmployeeStaffView : public Component {
public:
    // Takes the serial of the card that was tapped.
    Delegate<void(std::uint32_t)> EmployeeCallback;

    void RefreshEmployeeList(std::span<const EmployeeOwnedViewData> employees) {
        _unassignedContent->DestroyChildren();
        _assignedContent->DestroyChildren();
        for (const auto& [info, salary] : employees) {
            const auto card =
                _staffItem->Instantiate<StaffItemView>(info.RoomId ? _assignedContent : _unassignedContent);
            card->Node().SetName(fmt::format("staff_{}", info.Serial));
            card->Click = EmployeeCallback;
            card->Show(info, salary);
        }
        _unassignedDefault->SetActive(_unassignedContent->ChildCount() == 0);
        _assignedDefault->SetActive(_assignedContent->ChildCount() == 0);
    }

private:
    Asset<Template> _staffItem;
    Ref<SceneObject> _unassignedContent, _assignedContent, _unassignedDefault, _assignedDefault;
    DESCRIBE(EmployeeStaffView, (), _staffItem, _unassignedContent, _assignedContent, _unassignedDefault,
             _assignedDefault)
};

}  // namespace game
