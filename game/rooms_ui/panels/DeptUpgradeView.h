// The panel of a built department: its totals, its own upgrade, and a row for each cube that is built or could be.
#pragma once

#include <map>

#include "game/rooms_ui/panels/RoomPanel.h"
#include "game/rooms_ui/parts/CubeItemView.h"

namespace game {

class DeptUpgradeView : public RoomPanel {
public:
    enum class Events { Require, Upgrade, Finish, SpeedUp, Close };

    DeptUpgradeView() : RoomPanel({Events::Close, Events::Upgrade, Events::Finish, Events::SpeedUp, Events::Require}) {}

    void RefreshView() override;
    void UpgradeView(int roomId) override;
    void UpgradeAddonView(int) override { RefreshView(); }
    void OnCashChange() override;
    // Redraws the row of that cube, if it has one, with its highlight.
    void RefreshCubeView(int roomId);

private:
    void RefreshCubeList();

    Ref<PropertyList> _properties;
    Ref<SceneObject> _upgradePanel, _upgradeInfoObj, _cubeInfoObj, _cubeContent;
    Asset<Template> _cubeRow;
    DESCRIBE(DeptUpgradeView, (RoomPanel), _properties, _upgradePanel, _upgradeInfoObj, _cubeInfoObj, _cubeContent,
             _cubeRow)

    std::map<int, Ref<CubeItemView>> _cubeItemViews;
};

}  // namespace game
