/*
 * Offers a room's next level, or the ways to end the work already under way. Show picks the
 * buttons and fills in the prices, and remembers the room for the later calls. OnCashChange then
 * updates the upgrade button alone, while Update keeps the finish price current as long as the
 * work runs.
 */
#include "game/rooms_ui/parts/UpgradeOffer.h"

#include "framework/util/UnitConversion.h"
#include "game/shell/player/Player.h"
#include "game/world/RoomData.h"
#include "game/world/SimWorldConst.h"

namespace game {
namespace {

constexpr int SpeedUpParts = 2;
constexpr int UpgradeText = 340003;
constexpr int BuildText = 340004;

}  // namespace

void UpgradeOffer::Show(const RoomData& room) {
    _room = &room;
    Node().SetActive(!room.IsMaxLevel());
    if (room.IsMaxLevel()) return;

    const bool runs = room.IsUpgrading();
    // Asked even while work runs, because this call is also what hides the requirement line then.
    const bool isBlocked = _requirement && _requirement->Show(room);
    const bool offersVideo = room.ModelInfo().SpeedUp > 0;
    // At most one of the three appears: upgrade when idle and unblocked, the double button when
    // running with SpeedUp above 0, finish when running without it. A blocked idle room shows
    // none.
    upgradeBtn->Node().SetActive(!runs && !isBlocked);
    _doubleBtnObj->SetActive(runs && offersVideo);
    finishBtn->Node().SetActive(runs && !offersVideo);

    _timer->Show(room);
    _speedUpTxt->SetText(
        "-" + TimeUtil::CountDownTimeFormat(SimWorldConst::TimeToSpeedUp(UpgradeDuration(room)), SpeedUpParts));
    ShowPrice();
    ShowFinishPrice();
}

// A price in gems can always be tapped: the wallet then offers the shop.
void UpgradeOffer::OnCashChange() {
    // Cash can change before the first Show, when there is no room to price.
    if (!_room) return;
    // For cash, the room must be ready to build or upgrade and the player able to pay.
    upgradeBtn->interactable = _room->GetUpgradeCostType() != ItemType::Cash ||
                               ((_room->CanBuild() || _room->CanUpgrade()) &&
                                Module<Player>()->IsItemEnough(ItemType::Cash, _room->GetUpgradePrice()));
}

void UpgradeOffer::Update() {
    if (_room && _room->IsUpgrading()) ShowFinishPrice();
}

void UpgradeOffer::ShowPrice() {
    const int price = _room->GetUpgradePrice();
    _upgradeCaption->SetText(GetText(_room->GetLevel() > 0 ? UpgradeText : BuildText));
    _upgradeBtnIcon->sprite = LoadSprite(GameItem::TypeIcon(_room->GetUpgradeCostType()));
    // The plain form writes the UpgradeCost property itself, with neither unit conversion nor the
    // word for free.
    if (_plainPrice) {
        _upgradeCostTxt->SetText(StringUtil::ToString(_room->GetRoomProperty(RoomPropertyType::UpgradeCost)));
    } else {
        _upgradeCostTxt->SetText(price > 0 ? UnitConversion::Convert(price) : GetText(SimWorldConst::StrFree));
    }
    OnCashChange();
}

void UpgradeOffer::ShowFinishPrice() {
    const std::string price = FinishPriceText(*_room);
    _finishCostTxt->SetText(price);
    _doubleFinishText->SetText(price);
    // Both buttons go dead once no time is left, so nobody can pay to finish work that has run out
    // but still counts as upgrading.
    finishBtn->interactable = doubleFinishBtn->interactable = _room->GetLeftUpgradeTime() > 0;
}

}  // namespace game
