// The player's set-up, wallet and stars. What it forwards to the head-up display is in PlayerHud.cpp.
#include "game/shell/player/Player.h"

#include "framework/audio/AudioManager.h"
#include "game/shell/dialogs/PlayerDialogs.h"
#include "game/shell/fever/Fever.h"
#include "game/shell/gain/GainEffects.h"
#include "game/shell/hud/ResourceBar.h"
#include "game/shell/module/GameEvents.h"
#include "game/shell/player/PlayerModel.h"
#include "game/shell/track/GameTrack.h"
#include "platform/core/Log.h"

namespace game {
namespace {

// Queued behind every event that the modules fired while they loaded.
struct StartUpFinished : EventArgs<StartUpFinished> {};

}  // namespace

// Loads the wallet and creates the helpers, but subscribes to nothing: module events cannot be
// used until Load.
void Player::Init() {
    _playerModel = LoadRecord<PlayerModel>();
    // An unknown item is only reported and stays in the wallet; EarnItem and ConsumeItem turn such
    // types away.
    for (const ItemModelInfo& item : _playerModel->Items) {
        if (!IsDefined(item.ItemType))
            Log::Warning("The wallet holds item type {}, which the game does not know",
                         static_cast<int>(item.ItemType));
    }
    Entry().Audio().UpdateAudioSwitch(_playerModel->BgmSwitch, _playerModel->SfxSwitch);
    _mainMenuViewData = Spawn<MainMenuViewData>();
    _fever = CreateModule<Fever>(&Node());
    _dialogs = CreateModule<PlayerDialogs>(&Node());
    _gains = Node().AddComponent<GainEffects>();
}

// Both listeners are added before the first wait, so that events fired while the display is still
// opening reach them. The display comes before the gains, which need its resource bar.
Task<> Player::Load() {
    AddModuleEventListener(&Player::OnUpgradeCashCapacity);
    AddModuleEventListener(StartUpFinished::EventId, &Player::SettleCapacity);
    co_await OpenHud();
    co_await _gains->Load(_resourceBar);
    // Points left in the saved record bring the fever back at once.
    if (GetCurFever() > 0) EnableFever();
}

// Events are delivered in a later update, so SettleCapacity hears this one after the capacity
// events that the modules fired in their Load.
void Player::OnLoad() { FireModuleEvent(StartUpFinished::Create()); }

void Player::CloseSubModuleDialog() { _dialogs->CloseDialog(); }

std::int64_t Player::GetItem(ItemType itemType) const { return _playerModel->GetItem(itemType); }

std::int64_t Player::CashCapacity() const { return _playerModel->CashCapacity; }

// True only strictly below that percentage: with a capacity of 5000 and a rate of 20 the limit is
// 1000, so 999 answers true and 1000 false.
bool Player::CashLessRate(int rate) const {
    return Cash() < ToInt(static_cast<float>(rate) * static_cast<float>(CashCapacity()) / 100);
}

// The wallet may take less than `value`, so what really went in is measured as the difference
// between the balances before and after. The fly-in is given both figures.
void Player::EarnItem(ItemType itemType, std::int64_t value, std::optional<RewardAnimationData> animationData) {
    if (!IsDefined(itemType)) return;
    const std::int64_t before = GetItem(itemType);
    _playerModel->EarnItem(itemType, value, !animationData);
    const std::int64_t realAddition = GetItem(itemType) - before;
    // During start-up the capacity may still be too low. If 500 is earned and only 200 fits, 300
    // is set aside for SettleCapacity.
    if (_startUp && itemType == ItemType::Cash && value > 0) _startUp->withheldCash += value - realAddition;
    SaveRecord(_playerModel);

    // A fly-in registers its icons with the bar first, so that the refresh leaves its counter to the count-up.
    if (animationData) _gains->Play(itemType, value, realAddition, *animationData);
    RefreshMainMenuView();
    // Listeners get the new balance, not the change, and are called even when nothing fitted.
    _itemValueChangeEvents[itemType](GetItem(itemType));
}

// Returns whether the item was taken. The refresh, the save and the listeners run after a refusal
// as well, so a listener must not take its call as proof of a change.
bool Player::ConsumeItem(ItemType itemType, std::int64_t value, bool force, int roomId) {
    if (!IsDefined(itemType)) return false;
    const bool taken = _playerModel->ConsumeItem(itemType, value, force);
    RefreshMainMenuView();
    SaveRecord(_playerModel);

    if (taken && itemType == ItemType::Cash) {
        Module<GameTrack>()->ResourceTrack({.trackType = ResourceTrackType::Consume,
                                            .resType = ItemType::Cash,
                                            .resSrouce = "use",
                                            .quantity = ToInt(static_cast<double>(value)),
                                            .roomId = roomId});
    }
    // Only a lack of gems is answered here with a dialog. For the other items the caller has to
    // act on the false result.
    if (!taken && itemType == ItemType::Gem) _dialogs->ShowGemLackView();
    _itemValueChangeEvents[itemType](GetItem(itemType));
    return taken;
}

void Player::AddItemChangeListener(ItemType itemType, ItemListener callback) {
    _itemValueChangeEvents[itemType].Add(std::move(callback));
}

void Player::RemoveItemChangeListener(ItemType itemType, const ItemListener& callback) {
    _itemValueChangeEvents[itemType].Remove(callback);
}

// During start-up the capacity can rise but not fall, since modules may report it in stages. With
// 5000 saved, a report of 2000 is only noted, and a following 8000 is applied. Lowering it at the
// first report could cut into cash that the final capacity has room for.
void Player::OnUpgradeCashCapacity(const UpgradeCoinLimitEvent& event) {
    if (_startUp) {
        // Noted even when the next line returns, because SettleCapacity goes by the last report.
        _startUp->capacity = event.CoinLimit;
        if (event.CoinLimit < CashCapacity()) return;
    }
    _playerModel->CashCapacity = event.CoinLimit;
    Module<GameTrack>()->VaultCapacityTrack();
    RefreshMainMenuView();
    SaveRecord(_playerModel);
}

// The last capacity of the start-up is the true one. What an earlier one cut off is earned again under it.
void Player::SettleCapacity() {
    // Start-up ends before anything else, so that the calls below take their normal paths: a lower
    // capacity is now applied, and cash that still does not fit is not set aside again. The
    // dereference needs _startUp to be filled, so this can run only once.
    const StartUp startUp = *std::exchange(_startUp, std::nullopt);
    if (startUp.capacity && *startUp.capacity != CashCapacity()) {
        OnUpgradeCashCapacity(*UpgradeCoinLimitEvent::Create(*startUp.capacity));
    }
    // Comes after the capacity is settled, so that the cash is measured against the final limit.
    if (startUp.withheldCash > 0) EarnItem(ItemType::Cash, startUp.withheldCash);
}

// The star count is set outright rather than added to, and is not saved here. As in EarnItem, the
// fly-in starts before the refresh.
void Player::SetStar(int star, std::optional<RewardAnimationData> animationData) {
    _star = star;
    if (animationData) _gains->PlayStar(animationData->spawnPosition);
    RefreshMainMenuView();
    _starChanged();
}

int Player::GetCurFever() const { return _playerModel->fever; }
bool Player::InFever() const { return _fever->IsRunning(); }
void Player::AddFever(Vector3 startPos) { _fever->SendThumb(startPos); }
void Player::OnAddFever() { _fever->AddPoint(); }

// Detached, so the caller goes on without waiting for the dialog; the two methods below return
// their task for the caller to await.
void Player::ShowTipsDialog(std::string message) { _dialogs->ShowTipsDialog(std::move(message)).Detach(); }
Task<> Player::ShowPrivacyConfirmView() { return _dialogs->ShowPrivacyConfirmView(); }
Task<> Player::ShowExitDialog() { return _dialogs->ShowExitDialog(); }

}  // namespace game
