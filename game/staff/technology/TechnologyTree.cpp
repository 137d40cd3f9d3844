/*
 * Runs research from payment to effect and holds the save records that the views read through the
 * shared runtime data. Init loads the records and connects the view events; Load then settles what
 * fell due before the start and lets Update work. A paid research fills an idle slot with its
 * target level and end time; once it is due, ResearchComplete raises the level, empties the slot
 * and passes the results on. A change to a slot must end in OnSlotsChanged, directly or through
 * ResearchComplete, or it is neither saved nor shown.
 */
#include "game/staff/technology/TechnologyTree.h"

#include "framework/tables/DataTableManager.h"
#include "game/shell/hud/MainMenuView.h"
#include "game/shell/module/GameEvents.h"
#include "game/shell/module/Sounds.h"
#include "game/shell/player/Player.h"
#include "game/shell/track/GameTrack.h"
#include "game/shop/GameShop.h"
#include "game/shop/gembank/GemBank.h"
#include "game/staff/technology/TechnologySpeedUpDialog.h"
#include "game/staff/technology/TechnologyTreeView.h"
#include "game/world/SimWorld.h"
#include "platform/core/Log.h"

namespace game {
namespace {

constexpr const char* VideoPage = "reduce_research";
// Lies outside the 0 to 1 of a real research, so having none to show differs from one that has
// just begun.
constexpr float NoProgress = -0.1f;
constexpr float GemToastDelay = 0.5f;

}  // namespace

void TechnologyTree::Init() {
    _technologyModel = LoadRecord<TechnologyModel>();
    _incubatorModel = LoadRecord<TechnologyIncubatorModel>();
    // The runtime data shares these two record objects, so a change made here shows in its next
    // answer without being passed on.
    _data = std::make_shared<TechnologyTreeRuntimeData>(Table<TechnologyDataTable>(TechnologyDataTable::TableName),
                                                        _technologyModel, _incubatorModel);
    WarnOfUnknownTechnologies();

    OnViewEvent<MainMenuView>(MainMenuView::Events::TechnologyTree, &TechnologyTree::ShowTechnologyTree);

    using Tree = TechnologyTreeView;
    CloseOnViewEvent<Tree>();
    OnViewEvent<Tree>(Tree::Events::Upgrade, &TechnologyTree::OnResearch);
    OnViewEvent<Tree>(Tree::Events::SpeedUp, &TechnologyTree::OnSpeedUpResearch);
    OnViewEvent<Tree>(Tree::Events::ReduceTime, &TechnologyTree::OnReduceTime);
    // The view selects by itself. The event is handled so that the tutorial sees the tap.
    OnViewEvent<Tree>(Tree::Events::SelectTech, [] {});

    using Dialog = TechnologySpeedUpDialog;
    CloseOnViewEvent<Dialog>();
    OnViewEvent<Dialog>(Dialog::Events::SpeedUp, &TechnologyTree::OnSpeedUpResearch);
    OnViewEvent<Dialog>(Dialog::Events::GotoShop, &TechnologyTree::OnGotoShop);
}

Task<> TechnologyTree::Load() {
    // Filled before ResearchComplete runs, so that technologies open from the start are not
    // announced as news.
    for (const auto& [id, tech] : _data->Infos()) {
        if (CanUp(id)) _available.insert(id);
    }
    _loaded = true;
    // Finishes what fell due while the game was closed. It also sends the add-on values for the
    // first time, as nothing has been applied yet.
    ResearchComplete();
    Module<Player>()->AddStarChangeCallback({this, &TechnologyTree::AnnounceAvailability});
    return {};
}

// The slots' end times are the only clock: a countdown beside them would drift whenever the system's time is set.
void TechnologyTree::Update() {
    if (!_loaded || IdleIncubatorCount() == IncubatorCount()) return;
    if (std::ranges::any_of(_incubatorModel->IncubatorInfos, &TechnologyIncubatorInfo::IsDue)) {
        ResearchComplete();
    } else {
        ShowProgress();
    }
}

// Kept in the records, for tables that may know them again.
void TechnologyTree::WarnOfUnknownTechnologies() const {
    for (const TechnologyModelInfo& saved : _technologyModel->Infos) {
        if (!_data->Find(saved.ID)) Log::Warning("The saved technology {} is in no table", saved.ID);
    }
    for (const TechnologyIncubatorInfo& slot : _incubatorModel->IncubatorInfos) {
        if (!slot.IsIdle() && !_data->Find(slot.Target))
            Log::Warning("Research slot {} runs technology {}, which is in no table", slot.Serial, slot.Target);
    }
    for (const int techId : _incubatorModel->AdList) {
        if (!_data->Find(techId))
            Log::Warning("A video shortened the research of technology {}, which is in no table", techId);
    }
}

int TechnologyTree::IdleIncubatorCount() const {
    return static_cast<int>(std::ranges::count_if(_incubatorModel->IncubatorInfos, &TechnologyIncubatorInfo::IsIdle));
}

void TechnologyTree::AddIncubator() {
    _incubatorModel->AddIncubator();
    OnSlotsChanged();
}

bool TechnologyTree::IsTechnologyActive(int techId, int level) const {
    // An unknown id reads as level 0 and would pass a question for level 0, hence the separate
    // Find.
    return _data->Find(techId) && _data->Level(techId) >= level;
}

bool TechnologyTree::CanUp(int techId) const {
    const TechnologyInfo* tech = _data->Find(techId);
    // The lock guards the first level alone, so a technology at its top level still counts as
    // available.
    return tech && _data->LockOf(*tech, Module<Player>()->Star()) == TechnologyTreeRuntimeData::Lock::None;
}

int TechnologyTree::GetTechnologyName(int techId) const {
    const TechnologyInfo* tech = _data->Find(techId);
    return tech ? tech->Name : -1;
}

Task<> TechnologyTree::ShowTechnologyUI(int techId, int /*level*/) {
    co_await ShowUI<TechnologyTreeView>("TechnologyTreeView", Spawn<TechnologyTreeViewData>(_data, techId));
}

void TechnologyTree::FocusTech(int techId) {
    if (const auto view = GetUI<TechnologyTreeView>()) view->FocusTechNode(techId);
}

Task<> TechnologyTree::OnResearch(int techId) {
    const TechnologyInfo* tech = _data->Find(techId);
    // A technology may hold one slot at a time: a second would aim for the same next level and be
    // paid for twice. Ruling out the top level here also guarantees that Price below has a value.
    if (!tech || _data->IsMaxLevel(*tech) || _data->Research(techId)) co_return;
    // Looked at before the cash is taken, so that a player without an idle slot pays nothing.
    if (IdleIncubatorCount() == 0) {
        co_await ShowUI<TechnologySpeedUpDialog>("TechnologySpeedUpDialog", Spawn<TechnologyTreeViewData>(_data));
        co_return;
    }
    if (!Module<Player>()->ConsumeItem(ItemType::Cash, *_data->Price(*tech))) co_return;

    const int level = _data->Level(techId);
    // Target 0 marks an idle slot, and the count above has shown that there is one, so the pointer
    // is not null.
    TechnologyIncubatorInfo& slot = *_incubatorModel->GetIncubatorInfo(0);
    slot.Target = techId;
    slot.Level = level + 1;
    // Times are indexed by the level being left: going from 2 to 3 takes TimeSpent[2]. With 600
    // there and a clock at 1000, the slot ends at 1600.
    slot.EndTime = TimeUtil::GetTimeStamp() + tech->TimeSpent.at(level);
    OnSlotsChanged();
    Module<GameTrack>()->TechUpTrack({.techId = techId, .level = level + 1});
}

void TechnologyTree::OnSpeedUpResearch(int techId) {
    const auto research = _data->Research(techId);
    if (!research) return;
    if (const int gems = research->Gems(); gems > 0) {
        if (!Module<Player>()->ConsumeItem(ItemType::Gem, gems)) return;
        Module<GameTrack>()->ResourceTrack({.trackType = ResourceTrackType::Consume,
                                            .resType = ItemType::Gem,
                                            .resSrouce = "research",
                                            .quantity = gems});
        // An end time equal to now already counts as due, so the ResearchComplete below finishes
        // this slot in the same call.
        _incubatorModel->GetIncubatorInfo(techId)->EndTime = TimeUtil::GetTimeStamp();
    }
    ResearchComplete();
}

Task<> TechnologyTree::OnReduceTime(int techId) {
    if (!_data->Research(techId) || _data->HasAd(techId)) co_return;
    // The slots are written after every video, one that gave nothing as well.
    if (!co_await ShowVideo(VideoPage)) co_return SaveRecord(_incubatorModel);
    // Asked again because Update may run while the video plays. The slot is likewise fetched after
    // the wait, since adding one could move them all in memory.
    const auto research = _data->Research(techId);
    if (!research) co_return;  // it ended during the video

    TechnologyIncubatorInfo& slot = *_incubatorModel->GetIncubatorInfo(techId);
    slot.EndTime -= research->VideoCut();
    if (slot.IsDue()) co_return ResearchComplete();
    // Entered just for research that still runs after the cut. Finish removes the entry, which
    // lets the next level have a video of its own.
    _incubatorModel->AdList.push_back(techId);
    OnSlotsChanged();
}

Task<> TechnologyTree::OnGotoShop() { return Module<GameShop>()->ShowShopView(GameShop::Default_TechView); }

void TechnologyTree::ResearchComplete() {
    bool finished = false;
    for (TechnologyIncubatorInfo& slot : _incubatorModel->IncubatorInfos) {
        if (!slot.IsDue()) continue;
        Finish(slot);
        finished = true;
    }
    // Told once per call, however many slots ended together.
    if (finished) {
        Module<Player>()->TechnologyComplete();
        PlayUISound("tech_finish");
    }
    // Comes after the slots are finished, because a level just reached may be the prerequisite of
    // a free one. The new levels are saved next, and the emptied slots by OnSlotsChanged at the
    // end.
    _data->GrantFreeLevels();
    SaveRecord(_technologyModel);
    AnnounceAvailability();
    CalculationTechnologyAddon();
    OnSlotsChanged();
}

void TechnologyTree::Finish(TechnologyIncubatorInfo& slot) {
    // Copied because the slot is wiped before the id is last used.
    const int techId = slot.Target;
    _technologyModel->UpgradeTechnology(techId, slot.Level);
    std::erase(_incubatorModel->AdList, techId);
    // Back to idle, with target and end time at 0; the serial stays, as it identifies the slot and
    // not the research.
    slot = {.Serial = slot.Serial};
    if (const TechnologyInfo* tech = _data->Find(techId)) {
        // The level read here is the new one, held within the table's range: finishing the step
        // from 1 to 2 gives GainGems[2].
        Module<GemBank>()->GainGem(tech->GainGems.at(_data->Level(techId)), Module<Player>()->GetTechCompletePos(),
                                   GemToastDelay);
    }
    // Sent for ids outside the table too. Listeners see the raised level, but the add-on values
    // follow later in ResearchComplete.
    FireModuleEvent(TechnologyActiveEvent::Create(techId));
}

void TechnologyTree::AnnounceAvailability() {
    std::vector<int> changed;
    for (const auto& [id, tech] : _data->Infos()) {
        // Insert and erase report whether they changed the set, so an id is listed when it opens
        // or closes, and the set is up to date in the same step.
        if (CanUp(id) ? _available.insert(id).second : _available.erase(id) > 0) changed.push_back(id);
    }
    if (changed.empty()) return;
    FireModuleEvent(TechStatusUpdateEvent::Create(std::move(changed)));
    // A change of stars arrives here without passing through OnSlotsChanged, so the open tree has
    // to be redrawn from here.
    if (const auto view = GetUI<TechnologyTreeView>()) view->RefreshView();
}

void TechnologyTree::CalculationTechnologyAddon() {
    std::vector<UpdateAddonArg> changes;
    for (const auto& [id, tech] : _data->Infos()) {
        if (_data->Level(id) == 0 || tech.AddonType == AddonType::Null) continue;
        const int value = _data->Value(id);
        // Swaps in the new value and yields the old one, 0 the first time. Going from 5 to 8 sends
        // the pair 5 and 8, and a repeat with 8 sends nothing.
        const int applied = std::exchange(_appliedValues[id], value);
        if (applied != value)
            changes.push_back({tech.AddonType, static_cast<float>(applied), static_cast<float>(value)});
    }
    Module<SimWorld>()->UpdateAddonType(changes);
}

void TechnologyTree::OnSlotsChanged() {
    SaveRecord(_incubatorModel);
    const int idle = IdleIncubatorCount();
    FireModuleEvent(UpdateTechnologyIncubatorEvent::Create(IncubatorCount(), idle));

    const auto isUnfinished = [this](const auto& row) { return _data->IsUnfinished(row.second); };
    // The badge needs both an idle slot and a technology that is begun but not at its top; those
    // still at level 0 do not light it.
    Module<Player>()->SetTechBadgeNumber(idle > 0 && std::ranges::any_of(_data->Infos(), isUnfinished));
    // The dialog makes sense only while all slots are busy. Closing it is not waited for.
    if (idle > 0) CloseUI<TechnologySpeedUpDialog>().Detach();
    if (const auto view = GetUI<TechnologyTreeView>()) view->RefreshView();
    ShowProgress();
}

void TechnologyTree::ShowProgress() {
    // Empty while a slot is idle: with two slots and one research running, the player module is
    // still told NoProgress.
    const auto monitor = _data->Monitor();
    Module<Player>()->TechnologyProgress(monitor ? monitor->Progress() : NoProgress);
    if (const auto view = GetUI<TechnologyTreeView>()) view->RefreshProgress();
    if (const auto dialog = GetUI<TechnologySpeedUpDialog>()) dialog->RefreshView();
}

}  // namespace game
