/*
 * Turns the events of the room panels into changes of the world, and keeps the open panels in
 * step. Init binds the events and must come first, since the handlers go through the _world it
 * stores. Open chooses a panel by the room's type and level. Upgrades, add-ons and employee moves
 * are first tried on _world->Data(); only if that accepts are the world and then the panels told,
 * so a refusal leaves both as they were. Handlers that wait for a video are detached from the
 * event that started them.
 */
#include "game/rooms_ui/handlers/RoomHandlers.h"

#include "framework/camera/CameraController.h"
#include "framework/camera/CameraManager.h"
#include "framework/ui/UIManager.h"
#include "game/rooms_ui/panels/BuildingSpeedupView.h"
#include "game/rooms_ui/panels/CubeUpgradeView.h"
#include "game/rooms_ui/panels/DeptUpgradeView.h"
#include "game/rooms_ui/panels/OfficeUpgradeView.h"
#include "game/rooms_ui/panels/RefillVaultView.h"
#include "game/rooms_ui/panels/RoomBuildingView.h"
#include "game/rooms_ui/panels/RoomEmployeeAssignView.h"
#include "game/rooms_ui/panels/SeasonUpgradeView.h"
#include "game/rooms_ui/panels/VaultStatsView.h"
#include "game/shell/hud/MainMenuView.h"
#include "game/shell/player/Player.h"
#include "game/shell/track/GameTrack.h"
#include "game/shop/GameShop.h"
#include "game/staff/employees/EmployeeManager.h"
#include "game/staff/employees/views/EmployeeAddonDetailView.h"
#include "game/staff/technology/TechnologyTree.h"
#include "game/world/Room.h"
#include "game/world/SimWorld.h"
#include "game/world/SimWorldConst.h"

namespace game {
namespace {

// A video can answer at once; by this time the event that asked for it is over.
constexpr int AfterVideoMilliseconds = 100;

CameraController& WorldCamera() {
    return *Entry().Camera().GetCamera(SimWorldConst::WorldCamera)->Node().GetComponent<CameraController>();
}

}  // namespace

template <class View, class Function>
void RoomHandlers::On(View::Events event, Function function) {
    Entry().InputEventDispatcher().AddInputEvent<View>(event, {this, function});
}

template <class View>
void RoomHandlers::AnswerOffer(View::Events upgrade) {
    On<View>(upgrade, &RoomHandlers::Upgrade);
    // Detached, so that the event does not last as long as the video.
    On<View>(View::Events::SpeedUp, [this](UpgradeRoomEventArg request) { SpeedUpByVideo(request.roomId).Detach(); });
    On<View>(View::Events::Finish, &RoomHandlers::Finish);
}

template <class View>
void RoomHandlers::AnswerPanel(View::Events upgrade) {
    AnswerOffer<View>(upgrade);
    On<View>(View::Events::Close, &RoomHandlers::ClosePanel<View>);
    // A panel's Events need not have Require or ChangePage; where one is missing, its binding is
    // left out at compile time instead of failing to build.
    if constexpr (requires { View::Events::Require; })
        On<View>(View::Events::Require, &RoomHandlers::FollowRequirement<View>);
    // The panel turns the page itself. The event is answered all the same, since the tutorial waits for its end.
    if constexpr (requires { View::Events::ChangePage; }) On<View>(View::Events::ChangePage, [] {});
}

void RoomHandlers::Init(SimWorld& world) {
    _world = &world;
    world.OnViewEvent<MainMenuView>(MainMenuView::Events::Statistics, &SimWorld::ShowVaultStatsView);
    // The kind of tap does not matter to the handler, since Open works out the panel from the room
    // itself.
    for (const auto tap : {Room::Events::Build, Room::Events::OfficeUpgrade, Room::Events::DeptUpgrade,
                           Room::Events::VaultUpgrade, Room::Events::SeasonUpgrade}) {
        On<Room>(tap, [this](ViewData data) { return Open(data->roomData->id, true); });
    }

    AnswerPanel<RoomBuildingView>(RoomBuildingView::Events::Build);
    AnswerPanel<OfficeUpgradeView>();
    AnswerPanel<DeptUpgradeView>();
    AnswerPanel<CubeUpgradeView>();
    AnswerPanel<VaultStatsView>();
    AnswerPanel<SeasonUpgradeView>();
    // Gets the upgrade, speed-up and finish events alone; no closing or requirement is bound for
    // it.
    AnswerOffer<CubeItemView>(CubeItemView::Events::Upgrade);

    On<CubeItemView>(CubeItemView::Events::Improve, &RoomHandlers::Show<CubeUpgradeView>);
    On<CubeUpgradeView>(CubeUpgradeView::Events::SetTarget, &RoomHandlers::SetCleanTarget);
    On<RoomAddonItemView>(RoomAddonItemView::Events::Upgrade, &RoomHandlers::BuyAddon);
    On<RoomAddonItemView>(RoomAddonItemView::Events::ReFill,
                          [this] { return _world->ShowUI<RefillVaultView>("RefillVaultView"); });

    using Office = OfficeUpgradeView;
    On<Office>(Office::Events::Assign, &RoomHandlers::Show<RoomEmployeeAssignView>);
    On<Office>(Office::Events::Replace, &RoomHandlers::Show<RoomEmployeeAssignView>);
    On<Office>(Office::Events::Remove, &RoomHandlers::ChangeEmployee);
    On<Office>(Office::Events::PropertyDetail, [](std::shared_ptr<EmployeeAddonDetailViewData> trait) {
        return Module<EmployeeManager>()->ShowEmployeeAddonDetailView(std::move(trait));
    });

    using Assign = RoomEmployeeAssignView;
    world.CloseOnViewEvent<Assign>();
    On<Assign>(Assign::Events::Assign, &RoomHandlers::ChangeEmployee);
    On<Assign>(Assign::Events::Replace, &RoomHandlers::ChangeEmployee);
    On<Assign>(Assign::Events::Hire, &RoomHandlers::GoHiring);

    using Speedup = BuildingSpeedupView;
    world.CloseOnViewEvent<Speedup>();
    world.OnViewEvent<Speedup>(Speedup::Events::SpeedUp, &SimWorld::OnUpgradeFinish);
    On<Speedup>(Speedup::Events::GotoShop,
                [] { return Module<GameShop>()->ShowShopView(GameShop::Default_BuilderView); });

    world.CloseOnViewEvent<RefillVaultView>();
    On<RefillVaultView>(RefillVaultView::Events::RefillGem, &RoomHandlers::RefillWithGems);
    // The video runs detached, so the panel closes at once instead of after it.
    On<RefillVaultView>(RefillVaultView::Events::RefillAd, [this] {
        RefillByVideo().Detach();
        return _world->CloseUI<RefillVaultView>();
    });
}

// Opening and closing

Task<> RoomHandlers::Open(int roomId, bool lookAtSite) {
    // A cube at level 0 is swapped for its department. If the department stands, DeptUpgradeView
    // opens; if it is at level 0 too, its building panel does.
    Ref<RoomData> room = _world->Data().GetRoomData(roomId);
    // A cube is built from its department's panel.
    if (room && room->roomType == RoomType::Cube && room->GetLevel() == 0)
        room = _world->Data().GetParentRoomData(roomId);
    if (!room) return {};
    const bool isSeasonal = room->roomType == RoomType::Season;
    // Asked before the level is looked at, so a false answer keeps the building panel of an
    // unbuilt seasonal room shut as well.
    if (isSeasonal && !_world->GetRoom(roomId)->TapEvent()) return {};

    const ViewData data = RoomViewData::Create(*room);
    // Level 0 is an unbuilt room of whatever type, so this comes before the switch, whose panels
    // are for rooms that stand.
    if (room->GetLevel() == 0) return OpenBuildingPanel(data, lookAtSite);
    switch (room->roomType) {
        case RoomType::Office: return Show<OfficeUpgradeView>(data);
        case RoomType::Dept: return Show<DeptUpgradeView>(data);
        case RoomType::Cube: return Show<CubeUpgradeView>(data);
        case RoomType::Vault: return Show<VaultStatsView>(data);
        case RoomType::Season: return Show<SeasonUpgradeView>(data);
    }
    return {};
}

Task<> RoomHandlers::OpenBuildingPanel(ViewData data, bool lookAtSite) {
    // Must come before the new lock, since closing an open building panel cancels the camera's
    // lock.
    co_await ClosePanel<RoomBuildingView>();
    const RoomInfo& info = data->roomData->Info();
    // Begun here but awaited last, so the camera need not wait for the panel. The watcher started
    // below ends once there is no building panel, so it must not start before the panel has been
    // asked for.
    Task<> showing = Show<RoomBuildingView>(data);
    if (lookAtSite) {
        WorldCamera().LockCamera(info.CameraPos, info.CameraSize);
        ReleaseCameraWithBuildingPanel().Detach();
    }
    co_await showing;
}

// The panel can also be closed from outside, or fail to load.
Task<> RoomHandlers::ReleaseCameraWithBuildingPanel() {
    co_await WaitUntil([this] { return !_world->HasUI<RoomBuildingView>(); });
    WorldCamera().CancelLock();
}

// One that is open already shows another room, or lies beneath other panels.
template <class View>
Task<> RoomHandlers::Show(ViewData data) {
    co_await _world->CloseUI<View>();
    // The class name is also the name that the panel is shown by, so renaming a view class changes
    // what is asked for here.
    co_await _world->ShowUI<View>(TypeName<View>(), std::move(data));
}

template <class View>
Task<> RoomHandlers::ClosePanel() {
    // If the panel is not open, the camera is left alone too, so a lock held for another panel
    // survives.
    if (!_world->HasUI<View>()) co_return;
    co_await _world->CloseUI<View>();
    // Closing the cube panel leaves a lock as it is.
    if (!std::is_same_v<View, CubeUpgradeView>) WorldCamera().CancelLock();
}

template <class View>
Task<> RoomHandlers::FollowRequirement(RoomRequireEventArg missing) {
    WorldCamera().CancelLock();
    // An id of 0 or less means no requirement of that kind. With neither, the panel stays open,
    // though the camera is already released. A room goes before a technology: with room 12 and
    // technology 3 both missing, room 12 is opened and the technology is not shown.
    if (missing.requireRoomId <= 0 && missing.requireTechId <= 0) co_return;
    co_await _world->CloseUI<View>();
    if (missing.requireRoomId > 0) {
        // The vault's panel leads to no cube or seasonal room that stands: it only closes.
        if constexpr (std::is_same_v<View, VaultStatsView>) {
            const Ref<RoomData> room = _world->Data().GetRoomData(missing.requireRoomId);
            if (room && room->GetLevel() > 0 &&
                (room->roomType == RoomType::Cube || room->roomType == RoomType::Season))
                co_return;
        }
        co_await Open(missing.requireRoomId, true);
    } else {
        co_await Module<TechnologyTree>()->ShowTechnologyUI(missing.requireTechId, missing.requireTechLevel);
    }
}

Task<> RoomHandlers::ShowVaultStatsView() {
    return Show<VaultStatsView>(RoomViewData::Create(*_world->Data().GetRoomData(SectorType::Vault), 1));
}

Task<> RoomHandlers::OnSeasonRoomReset() {
    // The building panel serves every type of room, so it is closed only if it shows a seasonal
    // site. SeasonUpgradeView needs no such test.
    const auto site = _world->GetUI<RoomBuildingView>();
    if (site && site->ShownRoom().roomType == RoomType::Season) co_await _world->CloseUI<RoomBuildingView>();
    co_await _world->CloseUI<SeasonUpgradeView>();
}

// Telling the open panels

std::vector<Ref<RoomPanel>> RoomHandlers::OpenPanels() const {
    // A panel that is not open gives null here, and the erase below drops it, so callers can use
    // each entry unchecked. A new kind of room panel has to be added to this list, or it misses
    // the refreshes and the news of cash and upgrades.
    std::vector<Ref<RoomPanel>> panels{_world->GetUI<RoomBuildingView>(), _world->GetUI<OfficeUpgradeView>(),
                                       _world->GetUI<DeptUpgradeView>(),  _world->GetUI<CubeUpgradeView>(),
                                       _world->GetUI<VaultStatsView>(),   _world->GetUI<SeasonUpgradeView>()};
    std::erase_if(panels, std::logical_not());
    return panels;
}

Ref<AddonPanel> RoomHandlers::OpenAddonPanel() const {
    // If more than one add-on panel is open, the first in the order of OpenPanels answers.
    for (const Ref<RoomPanel>& panel : OpenPanels()) {
        if (const auto found = panel.As<AddonPanel>()) return found;
    }
    return nullptr;
}

void RoomHandlers::RefreshPanels() const {
    for (const Ref<RoomPanel>& panel : OpenPanels()) panel->RefreshView();
}

void RoomHandlers::RefreshPanels(int changedRoomId) const {
    RefreshPanels();
    if (const auto department = _world->GetUI<DeptUpgradeView>()) department->RefreshCubeView(changedRoomId);
}

void RoomHandlers::OnUpgradeFinished(int roomId) {
    for (const Ref<RoomPanel>& panel : OpenPanels()) panel->UpgradeView(roomId);
}

void RoomHandlers::OnCashChange() {
    for (const Ref<RoomPanel>& panel : OpenPanels()) panel->OnCashChange();
}

Vector3 RoomHandlers::GetViewMilestonePos(int milestone) const {
    // With no add-on panel open the answer is the zero vector, here and in GetViewStarPos.
    const Ref<AddonPanel> panel = OpenAddonPanel();
    return panel ? panel->GetMilestonePos(milestone) : Vector3(0);
}

Vector3 RoomHandlers::GetViewStarPos(int milestone) const {
    const Ref<AddonPanel> panel = OpenAddonPanel();
    return panel ? panel->GetStarPos(milestone) : Vector3(0);
}

// Building and upgrading

Task<> RoomHandlers::Upgrade(UpgradeRoomEventArg request) {
    SimWorldData& data = _world->Data();
    // Asked before UpgradeRoomData, which would start the upgrade. When it is full, the speed-up
    // panel shows the room that is already being upgraded, not the one requested.
    if (data.IsUpgradingToolFull(request.roomId)) {
        co_await Show<BuildingSpeedupView>(RoomViewData::Create(*data.GetUpgradingRoom()));
    } else if (data.UpgradeRoomData(request.roomId)) {
        // The data has changed by now; the world and the panels follow it. Had the data refused,
        // nothing would happen.
        _world->UpgradeRoom(request.roomId);
        RefreshPanels(request.roomId);
    }
}

Task<> RoomHandlers::Finish(UpgradeRoomEventArg request) {
    _world->OnUpgradeFinish(request.roomId);
    // Looked at after OnUpgradeFinish, so that the level is the new one. The test is on the room
    // shown, not the one requested: a panel for another site that is still at level 0 stays open.
    const auto site = _world->GetUI<RoomBuildingView>();
    if (site && site->ShownRoom().GetLevel() > 0) co_await ClosePanel<RoomBuildingView>();
}

Task<> RoomHandlers::SpeedUpByVideo(int roomId) {
    // Without a completed video nothing changes. Only the room's id is carried over the waits, and
    // the data judges the upgrade as it stands afterwards.
    if (!co_await _world->ShowVideo("reduce_build")) co_return;
    co_await Delay(AfterVideoMilliseconds);
    // A shortened upgrade is still running, so the panels are merely refreshed. A finished one
    // goes through OnUpgradeFinished, which calls each panel's UpgradeView instead. A refused one
    // leaves the world and the panels alone.
    switch (_world->Data().SpeedUpRoomDataUpgrade(roomId)) {
        case SpeedUpResult::Refused: break;
        case SpeedUpResult::Shortened:
            _world->SpeedUpRoomUpgrade(roomId);
            RefreshPanels(roomId);
            break;
        case SpeedUpResult::Finished:
            _world->UpgradeRoomDone(roomId);
            OnUpgradeFinished(roomId);
            break;
    }
}

void RoomHandlers::BuyAddon(UpgradeRoomEventArg request) {
    if (!_world->Data().UpgradeRoomAddonData(request.roomId, request.addonId)) return;
    _world->UpgradeRoomAddon(request.roomId, request.addonId);
    // The panels are given the add-on's id, so each can tell which of its add-ons has changed.
    for (const Ref<RoomPanel>& panel : OpenPanels()) panel->UpgradeAddonView(request.addonId);
}

// Staff

void RoomHandlers::SetCleanTarget(CleanRoomTargetEventArg choice) {
    // The data counts cubes from 0 and the world goes by room id: a cube whose RoomNumber is 3 is
    // index 2 here, while the next call takes its id unchanged.
    _world->Data().SetCleanTarget(RoomNumber(choice.cubeId) - 1, choice.targetIndex);
    _world->SetCleanTarget(choice.cubeId, choice.targetIndex);
    RefreshPanels();
}

// Assigning, replacing and removing all come here and differ only in what the move holds. If the
// data refuses, the assignment panel stays open. Otherwise the world is told of both rooms, since
// an employee can leave one for the other.
Task<> RoomHandlers::ChangeEmployee(RoomEmployeeEventArg move) {
    if (!_world->Data().AssignEmployee(move.roomId, move.oldRoomId, move.employee)) co_return;
    _world->RoomAssignEmployee(move.roomId, move.oldRoomId);
    co_await OnEmployeeChanged();
}

Task<> RoomHandlers::OnEmployeeChanged() {
    // Closed before the refresh, so the panels are brought up to date once the choice is off the
    // screen.
    co_await _world->CloseUI<RoomEmployeeAssignView>();
    RefreshPanels();
}

Task<> RoomHandlers::GoHiring() {
    co_await _world->CloseUI<RoomEmployeeAssignView>();
    co_await Module<EmployeeManager>()->ShowEmployeeView();
}

// Vault refills

Task<> RoomHandlers::RefillByVideo() {
    if (co_await _world->ShowVideo("refill_vault")) Refill(Module<Player>()->CashCapacity());
}

Task<> RoomHandlers::RefillWithGems() {
    Player& player = *Module<Player>();
    const int price = _world->Data().Info().RefillGem;
    // Paying comes first: if the gems cannot be taken, nothing is tracked or refilled and the
    // panel stays open.
    if (!player.ConsumeItem(ItemType::Gem, price)) co_return;
    Module<GameTrack>()->ResourceTrack({.trackType = ResourceTrackType::Consume,
                                        .resType = ItemType::Gem,
                                        .resSrouce = "gem_refill",
                                        .quantity = price});
    Refill(player.CashCapacity() - player.Cash());
    co_await _world->CloseUI<RefillVaultView>();
}

// Both refills end here, so each one uses up the limit. They differ in the amount: with a capacity
// of 1000 and 300 in cash, a video passes 1000 and gems pass the gap of 700.
void RoomHandlers::Refill(std::int64_t cash) {
    _world->Data().SubRefillLimit();
    Module<Player>()->EarnItem(ItemType::Cash, cash, RewardAnimationData::Create(Entry().UI().ScreenPosition()));
}

}  // namespace game
