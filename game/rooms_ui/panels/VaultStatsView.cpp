/*
 * Draws the vault's capacity and upgrade, and switches between two titles to match the open tab. A
 * nonzero etc in the view data opens the statistics first.
 */
#include "game/rooms_ui/panels/VaultStatsView.h"

#include "game/rooms_ui/parts/NumberText.h"

namespace game {
namespace {

constexpr int UpgradeTab = 1;
constexpr int StatsTab = 2;

}  // namespace

void VaultStatsView::OnShow() {
    RoomPanel::OnShow();
    _statsView->SetData(ShownRoom().World());
    _tabs->Open(Data<RoomViewData>().etc != 0 ? StatsTab : UpgradeTab, {this, &VaultStatsView::RefreshTitle});
    // Reads which page is active, so it must run after Open.
    RefreshTitle();
}

void VaultStatsView::RefreshView() {
    RoomPanel::RefreshView();
    const RoomData& vault = ShownRoom();
    _capacityTxt->SetText(std::to_string(ToInt(vault.GetRoomProperty(RoomPropertyType::Capacity))));
    _maxPanel->SetActive(vault.IsMaxLevel());
    // During an upgrade below the top level, neither this panel nor the maximum one is shown.
    _nextPanel->SetActive(!vault.IsMaxLevel() && !vault.IsUpgrading());
    // At the top level there is no next capacity to ask for.
    if (!vault.IsMaxLevel()) _nextCapacityTxt->SetText(NumberText::Fixed(vault.GetNextCapacity(), 0));
}

void VaultStatsView::RefreshTitle() {
    const bool showsStats = _statsView->Node().ActiveSelf();
    _vaultTitle->SetActive(!showsStats);
    _statsTitle->SetActive(showsStats);
}

}  // namespace game
