/*
 * Binds a row to one add-on of a room, then redraws it from live data. InitView must come first,
 * as the other methods read the room and add-on it stores. RefreshView redraws everything and ends
 * in OnCashChange, which can also run alone when just the cash has moved. Taps change nothing
 * here; they are posted as events.
 */
#include "game/rooms_ui/parts/RoomAddonItemView.h"

#include "game/shell/player/Player.h"
#include "game/world/RoomEventArgs.h"
#include "game/world/SimWorldConst.h"
#include "game/world/SimWorldData.h"

namespace game {

void RoomAddonItemView::InitView(const RoomData& room, int addonId) {
    // The room is referred to, not copied, so later refreshes see its current prices and world.
    _roomData = &room;
    _addonData = room.GetAddonData(addonId);
    NameRow(fmt::format("addon_{}", _addonData->index + 1));
    _upgradeBtn->AddListener({this, &RoomAddonItemView::OnUpgradeBtn});
    _refillBtn->AddListener({this, &RoomAddonItemView::OnFillBtn});
    _addonIcon->sprite = LoadSprite(_addonData->info.Icon);
    _addonNameTxt->SetText(GetText(_addonData->info.Name));
}

void RoomAddonItemView::RefreshView() {
    const RoomAddonData& addon = *_addonData;
    const bool isComplete = addon.IsMaxLevel();
    _addonDescTxt->SetText(GetText(addon.info.Desc, addon.GetValue()));
    _levelTxt->SetText(isComplete ? "MAX" : std::to_string(addon.level));
    _progressImg->fillAmount = addon.GetLevelAmount();
    _checkObj->SetActive(isComplete);
    _progressObj->SetActive(!isComplete);
    _valueTxt->Node().SetActive(!isComplete);
    _upgradeBtn->Node().SetActive(!isComplete);
    if (!isComplete) {
        _valueTxt->SetText(GetText(addon.info.NextDesc, addon.GetValue(), addon.GetNextValue()));
        _costTxt->SetText(Price() > 0 ? std::to_string(Price()) : GetText(SimWorldConst::StrFree));
    }
    OnCashChange();
}

void RoomAddonItemView::OnCashChange() {
    // A free level has price 0, so the button depends on the same check with nothing to pay.
    _upgradeBtn->interactable = Module<Player>()->IsItemEnough(ItemType::Cash, Price());
    _refillBtn->Node().SetActive(NeedFillBtn());
}

bool RoomAddonItemView::NeedFillBtn() const {
    // A refill is offered only if it can help: with a price of 500 and a capacity of 400 even a
    // full vault would not pay, so the button stays hidden. Cash must also be short of the price,
    // the star and low-cash thresholds met, and FillLimit above 0.
    const Player& player = *Module<Player>();
    const SimWorldData& world = _roomData->World();
    return !_addonData->IsMaxLevel() && player.Star() >= world.Info().RefillVaultEnableStar &&
           player.CashLessRate(world.Info().RefillVaultEnableRate) && Price() <= player.CashCapacity() &&
           player.Cash() < Price() && world.Model().FillLimit > 0;
}

int RoomAddonItemView::Price() const { return _roomData->GetAddonUpgradeCost(_addonData->id); }

void RoomAddonItemView::OnUpgradeBtn() const {
    if (!_addonData->IsMaxLevel()) Post(Events::Upgrade, UpgradeRoomEventArg{_roomData->id, _addonData->id});
}

void RoomAddonItemView::OnFillBtn() const {
    // Checked again at the tap, because cash may have changed since the button was shown.
    if (NeedFillBtn()) Post(Events::ReFill);
}

}  // namespace game
