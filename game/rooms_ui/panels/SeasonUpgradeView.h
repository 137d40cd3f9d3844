// The panel of a built seasonal room: its add-ons and upgrade on one tab, the season's attendant on the other.
#pragma once

#include "game/rooms_ui/panels/AddonPanel.h"
#include "game/rooms_ui/parts/PanelTabs.h"

namespace game {

// Without a running season it keeps what its template shows.
class SeasonDescView : public PanelPart {
public:
    void InitView();

private:
    Ref<Image> _seasonIcon, _badage, _flowBg;
    Ref<Text> _seasonDesc;
    DESCRIBE(SeasonDescView, (), _seasonIcon, _badage, _flowBg, _seasonDesc)
};

class SeasonUpgradeView : public AddonPanel {
public:
    enum class Events { Close, Upgrade, Finish, ChangePage, SpeedUp };

    SeasonUpgradeView() : AddonPanel({Events::Close, Events::Upgrade, Events::Finish, Events::SpeedUp, std::nullopt}) {}

    void OnShow() override;
    void RefreshView() override;
    // A seasonal room earns no stars.
    Vector3 GetStarPos(int) const override { return Vector3(0); }

private:
    Ref<PanelTabs> _tabs;
    Ref<Text> _efficiencyTxt, _revenueTxt;
    Ref<Image> _expIcon;
    Ref<SeasonDescView> _descView;
    DESCRIBE(SeasonUpgradeView, (AddonPanel), _tabs, _efficiencyTxt, _revenueTxt, _expIcon, _descView)
};

}  // namespace game
