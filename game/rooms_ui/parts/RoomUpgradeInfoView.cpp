/*
 * Keeps one row per add-on and switches the header between the milestone bar and the upgrade
 * offer. Rows are rebuilt when the level changes and otherwise just refreshed.
 */
#include "game/rooms_ui/parts/RoomUpgradeInfoView.h"

#include "game/world/RoomData.h"

namespace game {

void RoomUpgradeInfoView::RefreshView(const RoomData& room) {
    // _levelOfRows starts empty, which differs from any level, so the first call builds the rows.
    // The new level is stored in the same step.
    if (std::exchange(_levelOfRows, room.GetLevel()) != room.GetLevel()) BuildRows(room);
    // An employee may have brought a discount.
    for (const auto& [id, row] : _roomUpgradeAddons) row->RefreshView();

    // At the top level there is no next level to offer, so the bar stays even with all add-ons
    // bought.
    const bool sellsAddons = room.GetTotalAddonAmount() < 1 || room.IsMaxLevel();
    _upgradeAddonObj->Node().SetActive(sellsAddons);
    _upgradeObj->SetActive(!sellsAddons);
    if (sellsAddons) _upgradeAddonObj->Show(room);
}

void RoomUpgradeInfoView::PlayGlow(int addonId) {
    if (_upgradeAddonObj->Node().ActiveSelf()) _upgradeAddonObj->PlayGlow();
    if (const auto row = _roomUpgradeAddons.ValueOr(addonId)) row->PlayGlow();
}

void RoomUpgradeInfoView::OnCashChange() {
    for (const auto& [id, row] : _roomUpgradeAddons) row->OnCashChange();
}

void RoomUpgradeInfoView::BuildRows(const RoomData& room) {
    _addonContent->DestroyChildren();
    // Cleared along with the nodes, so that no refresh reaches a row that was destroyed.
    _roomUpgradeAddons.clear();
    for (const auto& addon : room.GetAddonDatas()) {
        const auto row = _roomUpgradeAddons[addon->id] = _addonRow->Instantiate<RoomAddonItemView>(_addonContent);
        row->InitView(room, addon->id);
    }
    _addonScrollRect->ScrollToTop();
}

}  // namespace game
