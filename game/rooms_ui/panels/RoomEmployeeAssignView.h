// Chooses an office's employee: one who is free, or one who works in another room.
#pragma once

#include "game/rooms_ui/panels/RoomView.h"
#include "platform/scene/Template.h"

namespace game {

struct EmployeeRuntimeInfo;

class RoomEmployeeAssignView : public RoomView {
public:
    // Assign and Replace carry a RoomEmployeeEventArg.
    enum class Events { Close, Assign, Replace, Hire };

    RoomEmployeeAssignView() : RoomView(Events::Close) {}

    void OnShow() override;
    void OnClickEvent(std::string_view button) override {
        Route(button, {{"CloseBtn", Events::Close}, {"HireBtn", Events::Hire}});
    }

private:
    void AddRows(const std::vector<EmployeeRuntimeInfo>& employees, Ref<SceneObject> list, Events event);

    Ref<SceneObject> _unassigned, _assigned, _noUnAssignPanel, _noAssignPanel;
    Asset<Template> _staffRow;
    DESCRIBE(RoomEmployeeAssignView, (), _unassigned, _assigned, _noUnAssignPanel, _noAssignPanel, _staffRow)
};

}  // namespace game
