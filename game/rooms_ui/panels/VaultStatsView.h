// The vault's panel: its upgrade on one tab, the statistics of the business on the other.
#pragma once

#include "game/rooms_ui/panels/RoomPanel.h"
#include "game/rooms_ui/parts/PanelTabs.h"
#include "game/rooms_ui/parts/StatsView.h"

namespace game {

class VaultStatsView : public RoomPanel {
public:
    enum class Events { Close, Require, Upgrade, SpeedUp, Finish };

    VaultStatsView() : RoomPanel({Events::Close, Events::Upgrade, Events::Finish, Events::SpeedUp, Events::Require}) {}

    void OnShow() override;
    void RefreshView() override;

private:
    void RefreshTitle();

    Ref<PanelTabs> _tabs;
    Ref<StatsView> _statsView;
    Ref<SceneObject> _vaultTitle, _statsTitle, _nextPanel, _maxPanel;
    Ref<Text> _capacityTxt, _nextCapacityTxt;
    DESCRIBE(VaultStatsView, (RoomPanel), _tabs, _statsView, _vaultTitle, _statsTitle, _nextPanel, _maxPanel,
             _capacityTxt, _nextCapacityTxt)
};

}  // namespace game
