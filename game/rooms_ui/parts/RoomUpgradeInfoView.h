// A room's add-ons, under their milestones or, once all are bought, under the offer of the next level.
#pragma once

#include "game/rooms_ui/parts/MilestoneBar.h"
#include "game/rooms_ui/parts/RoomAddonItemView.h"
#include "platform/core/OrderedMap.h"
#include "platform/ui/ScrollView.h"

namespace game {

class RoomUpgradeInfoView : public PanelPart {
public:
    // A new level gets new rows.
    void RefreshView(const RoomData& room);
    // On the bar, and on the row of the add-on that was just bought.
    void PlayGlow(int addonId);
    void OnCashChange();
    const MilestoneBar& Milestones() const { return *_upgradeAddonObj; }

private:
    void BuildRows(const RoomData& room);

    Ref<MilestoneBar> _upgradeAddonObj;
    Ref<SceneObject> _upgradeObj, _addonContent;
    Ref<ScrollView> _addonScrollRect;
    Asset<Template> _addonRow;
    DESCRIBE(RoomUpgradeInfoView, (), _upgradeAddonObj, _upgradeObj, _addonContent, _addonScrollRect, _addonRow)

    OrderedMap<int, Ref<RoomAddonItemView>> _roomUpgradeAddons;
    std::optional<int> _levelOfRows;
};

}  // namespace game
