// The panel of a room that is not built yet. It asks to be closed once the room stands.
#pragma once

#include "game/rooms_ui/panels/RoomPanel.h"

namespace game {

class RoomBuildingView : public RoomPanel {
public:
    enum class Events { Require, Build, Finish, SpeedUp, Close };

    RoomBuildingView() : RoomPanel({Events::Close, Events::Build, Events::Finish, Events::SpeedUp, Events::Require}) {}

    void RefreshView() override {
        if (ShownRoom().GetLevel() == 0) return RoomPanel::RefreshView();
        // What is on offer now is the second level, which is not this panel's to show.
        _construction->SetActive(false);
        _builtObj->SetActive(true);
        RefreshPreviews();
        RequestClose();
    }

private:
    Ref<SceneObject> _construction, _builtObj;
    DESCRIBE(RoomBuildingView, (RoomPanel), _construction, _builtObj)
};

}  // namespace game
