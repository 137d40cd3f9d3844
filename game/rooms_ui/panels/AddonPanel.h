// The base of the panels of rooms that have add-ons: offices, cubes and seasonal rooms.
#pragma once

#include "game/rooms_ui/panels/RoomPanel.h"
#include "game/rooms_ui/parts/RoomUpgradeInfoView.h"

namespace game {

// Layers the add-on view over the room panel: a refresh or a change of cash goes to RoomPanel
// first and then to the upgrade info view, which also supplies the milestone and star positions.
// When an add-on is upgraded, everything is redrawn before its glow plays, so the glow runs over
// the new state.
class AddonPanel : public RoomPanel {
public:
    void RefreshView() override {
        RoomPanel::RefreshView();
        _upgradeInfoView->RefreshView(ShownRoom());
    }
    void UpgradeAddonView(int addonId) override {
        RefreshView();
        _upgradeInfoView->PlayGlow(addonId);
    }
    void OnCashChange() override {
        RoomPanel::OnCashChange();
        _upgradeInfoView->OnCashChange();
    }

    Vector3 GetMilestonePos(int milestone) const { return _upgradeInfoView->Milestones().GetMilestonePos(milestone); }
    virtual Vector3 GetStarPos(int milestone) const { return _upgradeInfoView->Milestones().GetStarPos(milestone); }

protected:
    using RoomPanel::RoomPanel;

private:
    Ref<RoomUpgradeInfoView> _upgradeInfoView;
    DESCRIBE(AddonPanel, (RoomPanel), _upgradeInfoView)
};

}  // namespace game
