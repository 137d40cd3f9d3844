// The panel of a built office: its add-ons and upgrade on one tab, its employee on the other.
#pragma once

#include "game/rooms_ui/panels/AddonPanel.h"
#include "game/rooms_ui/parts/PanelTabs.h"
#include "game/rooms_ui/parts/RoomEmployeeView.h"

namespace game {

class OfficeUpgradeView : public AddonPanel {
public:
    // Assign and Replace carry a std::shared_ptr<RoomViewData>, Remove a RoomEmployeeEventArg, and PropertyDetail a
    // std::shared_ptr<EmployeeAddonDetailViewData>.
    enum class Events { Close, Require, Upgrade, Finish, Assign, Remove, Replace, PropertyDetail, ChangePage, SpeedUp };

    OfficeUpgradeView()
        : AddonPanel({Events::Close, Events::Upgrade, Events::Finish, Events::SpeedUp, Events::Require}) {}

    void OnShow() override;
    void OnClickEvent(std::string_view button) override;
    void RefreshView() override;

private:
    void OnTraitTapped(const EmployeeAddonRuntimeInfo& trait);

    Ref<PanelTabs> _tabs;
    Ref<Text> _efficiencyTxt, _revenueTxt;
    Ref<RoomEmployeeView> _employeeView;
    DESCRIBE(OfficeUpgradeView, (AddonPanel), _tabs, _efficiencyTxt, _revenueTxt, _employeeView)
};

}  // namespace game
