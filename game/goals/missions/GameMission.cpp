/*
 * Connects the mission manager with the world, the HUD item and the rewards. Missions start in
 * Load, if they were active before or the player has enough stars, or later through Active, which
 * the guide action ActivateMission calls. StartMissions then relays world events into _news and
 * shows the current mission. A claim runs through OnReceiveReward, which pays, removes the item
 * and brings in the next mission.
 */
#include "game/goals/missions/GameMission.h"

#include "game/goals/missions/MissionItemView.h"
#include "game/goals/missions/MissionView.h"
#include "game/shell/dialogs/ToastView.h"
#include "game/shell/hud/MainMenuView.h"
#include "game/shell/module/GameEvents.h"
#include "game/shell/player/Player.h"
#include "game/shell/track/GameTrack.h"
#include "game/shop/GameShop.h"
#include "game/shop/gembank/GemBank.h"
#include "game/world/SimWorld.h"

namespace game {
namespace {

constexpr char NoticeAddress[] = "Assets/GameRes/UI/Prefab/Mission/MissionNotice.prefab";
// The claimed item stays this long, while its reward flies off.
constexpr int ClaimMilliseconds = 500;

}  // namespace

void GameMission::Init() {
    // The item view is looked up when the callback runs, as it is not set until StartMissions.
    _missionManager.emplace(Action(this, [this] { _missionItemView->RefreshItemView(); }),
                            [] { ToastView::Show(NoticeAddress); });
}

Task<> GameMission::Load() {
    // With 2 stars and missions never activated, neither branch runs and missions stay off until
    // Active is called.
    if (_missionManager->IsActive()) {
        StartMissions();
    } else if (Module<Player>()->Star() >= ActiveStar) {
        Active();
    }
    OnViewEvent<MainMenuView>(MainMenuView::Events::Mission, &GameMission::ShowMissionView);
    CloseOnViewEvent<MissionView>();
    OnViewEvent<MissionView>(MissionView::Events::PurchaseProduct, &GameMission::OnPurchaseProduct);
    OnViewEvent<MissionItemView>(MissionItemView::Events::ReceiveReward, &GameMission::OnReceiveReward);
    OnViewEvent<MissionItemView>(MissionItemView::Events::GotoMission, &GameMission::OnGotoMission);
    return {};
}

void GameMission::Active() {
    // The manager is activated before StartMissions initialises it and asks it for a unit.
    _missionManager->Active();
    StartMissions();
}

Task<> GameMission::ShowMissionView() {
    co_await ShowUI<MissionView>("MissionView", Spawn<MissionViewData>(Module<GameShop>()->ShopData()));
}

void GameMission::StartMissions() {
    // Load and a guide can both lead here; a second pass would add the listeners again and report
    // each event twice.
    if (std::exchange(_enable, true)) return;
    AddModuleEventListener(BuildingConstructionCompletedEvent::EventId, [this] { _news.buildingComplete(); });
    AddModuleEventListener(UpdateTechnologyIncubatorEvent::EventId, [this] { _news.techComplete(); });
    AddModuleEventListener(UpgradeAddonEvent::EventId, [this] { _news.upgradeRoomAddon(); });
    Module<SimWorld>()->AddMissonServiceCallback({this, [this](SectorType sector) { _news.completeService(sector); }});
    // Set before the manager's Init, because the manager's refresh callback dereferences it.
    _missionItemView = Module<Player>()->GetMissionItem();
    _missionManager->Init();
    ShowItem();
}

void GameMission::ShowItem() {
    // Without a running mission, as after the last one, the item stays out of sight.
    if (!MissionUnit()) return;
    _missionItemView->SetData(_missionManager->MissionUnit());
    _missionItemView->PopIn();
}

Task<> GameMission::OnReceiveReward(int missionId) {
    // This copy keeps the unit alive for the rest of the claim, whatever the manager does with its
    // own.
    const std::shared_ptr<IMissionUnit> unit = _missionManager->MissionUnit();
    // Nothing is paid unless the manager accepts the end of this mission.
    if (!_missionManager->EndOfMission(missionId)) co_return;

    const MissionInfo& info = unit->Info();
    const Vector3 from = _missionItemView->GetRewardIconPosition();
    // Gems for the bank come on top of the ordinary reward; 0 means none.
    if (info.GainGem != 0) Module<GemBank>()->GainGem(info.GainGem, from);
    Module<Player>()->EarnItem(info.RewardType, info.RewardNumber, RewardAnimationData::Create(from));
    Module<GameTrack>()->ResourceTrack(
        {.resType = info.RewardType, .resSrouce = "task", .quantity = static_cast<int>(info.RewardNumber)});

    co_await Delay(ClaimMilliseconds);
    co_await _missionItemView->PopOut();
    // Only after the item has left, so that it does not change to the next mission while still in
    // view.
    _missionManager->UpdateMission();
    ShowItem();
}

Task<> GameMission::OnGotoMission() {
    // The local copy holds the unit through the await, even if its mission ends meanwhile.
    if (const auto unit = _missionManager->MissionUnit()) co_await unit->Solve();
}

Task<> GameMission::OnPurchaseProduct(int shopProductId) {
    co_await Module<GameShop>()->CreateProductOrder(shopProductId);
    // Fetched after the order, since the view may have been closed while the purchase ran.
    if (const auto view = GetUI<MissionView>()) view->RefreshGift();
}

}  // namespace game
