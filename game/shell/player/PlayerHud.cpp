// The player's side of the head-up display: opening it, feeding it, and passing on what features ask of it.
#include "game/shell/fever/Fever.h"
#include "game/shell/hud/MainMenuView.h"
#include "game/shell/hud/ResourceBar.h"
#include "game/shell/hud/SeasonButtonView.h"
#include "game/shell/module/GameEvents.h"
#include "game/shell/player/Player.h"
#include "game/shell/player/PlayerModel.h"
#include "game/staff/technology/TechnologyTree.h"
#include "game/world/SimWorld.h"

namespace game {
namespace {

// How far above the order that it is given the resource bar is lifted.
constexpr int ResourceBarLift = 200;

}  // namespace

// Needs `_mainMenuViewData` and `_fever` to be set already, as both are used without a check. The
// two listeners are added before the first await, so counts that change while the views are
// opening still reach the view data; the bar is redrawn only once it exists.
Task<> Player::OpenHud() {
    AddModuleEventListener([this](const UpdateTechnologyIncubatorEvent& event) {
        _mainMenuViewData->Tech = event.IncubatorCount;
        _mainMenuViewData->IdleTech = event.IdleIncubatorCount;
        if (_resourceBar) _resourceBar->RefreshView();
    });
    AddModuleEventListener([this](const UpdateUpgradingToolsEvent& event) {
        _mainMenuViewData->Building = event.ToolsCount;
        _mainMenuViewData->IdleBuilding = event.IdleToolsCount;
        if (_resourceBar) _resourceBar->RefreshView();
    });

    // The bar is handed this data as it opens, so the data has to be filled first.
    RefreshMainMenuViewData();
    _mainMenuView = co_await ShowUI<MainMenuView>("MainMenu");
    _resourceBar = co_await ShowUI<ResourceBar>("ResourceBar", _mainMenuViewData);
    _fever->SetButton(_mainMenuView->GetFeverButton());
    // Until here the setters could only store their values in `_menuState`, since there was no
    // menu to show them; this hands over all of them at once.
    ShowMenuState();

    // The debug commands change the record behind the wallet's back.
    for (const ItemType itemType : {ItemType::Cash, ItemType::Gem, ItemType::Token}) {
        // The new amount is ignored, because the refresh reads the whole wallet again. One handler
        // therefore serves all three items.
        _playerModel->AddItemChangeListener(itemType, {this, [this](std::int64_t) { RefreshMainMenuView(); }});
    }
}

// Only fills the data that the resource bar was given; redrawing is left to the caller. When the
// research or world module is absent, its two counts keep their last values.
void Player::RefreshMainMenuViewData() {
    MainMenuViewData& data = *_mainMenuViewData;
    data.Cash = Cash();
    data.CashCapacity = CashCapacity();
    data.Gem = GetItem(ItemType::Gem);
    data.Token = GetItem(ItemType::Token);
    data.Star = _star;
    if (const auto research = Module<TechnologyTree>()) {
        data.Tech = research->IncubatorCount();
        data.IdleTech = research->IdleIncubatorCount();
    }
    if (const auto world = Module<SimWorld>()) {
        data.Building = world->GetUpgradeTools();
        data.IdleBuilding = world->GetIdleUpgradeTools();
    }
}

void Player::RefreshMainMenuView() {
    RefreshMainMenuViewData();
    if (_resourceBar) _resourceBar->RefreshView();
}

// Passes the whole state each time, so a change made before the menu opens needs no queue of its
// own. SetMenu calls this only when a value really differs.
void Player::ShowMenuState() {
    if (_mainMenuView) _mainMenuView->Show(_menuState);
}

// Unlike the badges, the season's values are not stored here: a call made before the menu opens is
// dropped and has to be repeated. The icon is loaded even when `show` is false.
void Player::SetSeasonView(bool show, std::string_view buttonImage) {
    if (_mainMenuView) _mainMenuView->SeasonView().SetView(show, _mainMenuView->LoadAsset<Sprite>(buttonImage));
}

void Player::UpdateSeasonViewTime(std::int64_t seconds) {
    if (_mainMenuView) _mainMenuView->SeasonView().UpdateProgress(seconds);
}

void Player::UpgradeExpProgress(int exp, int totalExp) {
    if (_mainMenuView) _mainMenuView->SeasonView().UpgradeExpProgress(exp, totalExp);
}

void Player::UpdateSeasonViewClaim() {
    if (_mainMenuView) _mainMenuView->SeasonView().UpgradeClaim();
}

void Player::PlayRingSound() {
    if (_mainMenuView) _mainMenuView->PlayRingSound();
}

void Player::PopMissionNotice() {
    if (_mainMenuView) _mainMenuView->PopMissionNotice();
}

// The views are checked separately because the menu opens before the bar; between the two, only
// the menu moves.
void Player::PlayShowAnimation(bool show) {
    if (_mainMenuView) _mainMenuView->PlayShowAnimation(show);
    if (_resourceBar) _resourceBar->PlayShowAnimation(show);
}

Ref<SceneObject> Player::GetCampaignParent(std::string_view name) const {
    return _mainMenuView ? _mainMenuView->PromotionRoot()->Find(name) : nullptr;
}

// FindInMenu searches below this node, so GetMissionItem and GetTempSaveBtn also give null until
// the menu is open.
Ref<SceneObject> Player::GetMainMenuTransform() const { return _mainMenuView ? &_mainMenuView->Node() : nullptr; }

Ref<SceneObject> Player::GetAdRewardNode() const { return _mainMenuView ? _mainMenuView->AdRewardNode() : nullptr; }

Vector3 Player::GetFeverNodePos() const { return _mainMenuView ? _mainMenuView->FeverNodePos() : Vector3(0); }

// Touches the display only; the balance itself changes through ConsumeItem.
void Player::DeductMoney(std::int64_t money) {
    if (_resourceBar) _resourceBar->ShowDeduct(money);
}

void Player::TechnologyProgress(float progress) {
    if (_resourceBar) _resourceBar->Research().SetProgress(progress);
}

void Player::BuildProgress(float progress) {
    if (_resourceBar) _resourceBar->Builders().SetProgress(progress);
}

void Player::TechnologyComplete() {
    if (_resourceBar) _resourceBar->Research().ShowComplete();
}

void Player::BuildingComplete() {
    if (_resourceBar) _resourceBar->Builders().ShowComplete();
}

Vector3 Player::GetTechCompletePos() const {
    return _resourceBar ? _resourceBar->Research().CompletePosition() : Vector3(0);
}

Vector3 Player::GetBuildingCompletePos() const {
    return _resourceBar ? _resourceBar->Builders().CompletePosition() : Vector3(0);
}

// The lift is added to the caller's order: a view at 300 puts the bar at 500.
void Player::ResetResourceBarOrder(int order) {
    if (_resourceBar) _resourceBar->ResetOrder(order + ResourceBarLift);
}

// The player keeps no record of the earlier order, so the bar has to restore it by itself.
void Player::RecoveryResourceBarOrder() {
    if (_resourceBar) _resourceBar->RecoveryOrder();
}

}  // namespace game
