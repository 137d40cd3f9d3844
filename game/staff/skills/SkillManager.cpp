/*
 * Runs the skill module between the rules in SkillModuleData, the skill screens and the world.
 * _skillModel is the record that _skillData works on: the rules change it in memory, and the
 * methods here save it and redraw whichever views are open. Init loads and subscribes; Activate
 * starts the gathering and the bar, called from Load or by the first shards. In the skill mode a
 * selection prepares a skill in SimWorld, a tap on a room comes back through its callback to
 * UseSkill, and a refused cast opens a dialog that leads on to gems or to the technology tree.
 */
#include "game/staff/skills/SkillManager.h"

#include "framework/camera/CameraController.h"
#include "framework/camera/CameraManager.h"
#include "game/service/reservation/ReservationManager.h"
#include "game/shell/debug/Cheats.h"
#include "game/shell/dialogs/OptionView.h"
#include "game/shell/module/GameEvents.h"
#include "game/shell/module/Sounds.h"
#include "game/shell/player/Player.h"
#include "game/shell/track/GameTrack.h"
#include "game/staff/skills/SkillCastFailedView.h"
#include "game/staff/skills/SkillNavigationBar.h"
#include "game/staff/skills/SkillSelectView.h"
#include "game/staff/technology/TechnologyTree.h"
#include "game/world/SimWorld.h"
#include "game/world/SimWorldConst.h"

namespace game {
namespace {

Ref<CameraController> WorldCamera() {
    return Entry().Camera().GetCamera(SimWorldConst::WorldCamera)->Node().GetComponent<CameraController>();
}

}  // namespace

void SkillManager::Init() {
    _skillModel = LoadRecord<SkillModel>();
    _skillData = std::make_shared<SkillModuleData>(_skillModel);

    OnViewEvent<SkillNavigationBar>(SkillNavigationBar::Events::ShowSkill, &SkillManager::OnShowSkillView);
    OnViewEvent<SkillSelectView>(SkillSelectView::Events::Close, &SkillManager::OnCloseSkillSelectView);
    OnViewEvent<SkillSelectView>(SkillSelectView::Events::SelectSkill, &SkillManager::OnSelectSkill);
    OnViewEvent<SkillSelectView>(SkillSelectView::Events::CancelSkill, &SkillManager::OnCancelSkill);
    CloseOnViewEvent<SkillCastFailedView>();
    OnViewEvent<SkillCastFailedView>(SkillCastFailedView::Events::Confirm, &SkillManager::OnRestorePower);
    OnViewEvent<SkillCastFailedView>(SkillCastFailedView::Events::Solve, &SkillManager::OnForwardTech);
    // The option view grants one shard at a time, through the same path as real shards, so it can
    // also unlock the module.
    OnViewEvent<OptionView>(OptionView::Events::AddSkill, [this](int skillId) {
        Cheats::Run({this, [this, skillId] { AddSkillDebris(skillId, 1); }});
    });
}

Task<> SkillManager::Load() {
    if (!_skillModel->FuncLock) Activate();
    return {};
}

void SkillManager::Activate() {
    // Load and the unlock can both lead here; the flag keeps a second run from adding another
    // listener and another bar.
    if (std::exchange(_active, true)) return;
    // Counts the time since the record's stamp, so the seconds while the game was closed are in
    // the pool before the bar first draws it.
    _skillData->GatherEnergy();
    SaveRecord(_skillModel);
    AddModuleEventListener([this](const TechnologyActiveEvent& event) {
        // This technology is part of MaxPoint, so the size of the pool and the marks on the gauge
        // change with it.
        if (event.TechId == TechnologyId::SkillPoints) RefreshViews();
    });
    ShowUI<SkillNavigationBar>("SkillNavigationBar", Spawn<SkillViewData>(_skillData)).Detach();
}

// What is gathered need not be saved: an older record and its time stamp give the same energy.
void SkillManager::Update() {
    if (_active && _skillData->GatherEnergy()) RefreshViews();
}

void SkillManager::RefreshViews() {
    if (const auto bar = GetUI<SkillNavigationBar>()) bar->RefreshView();
    if (const auto selection = GetUI<SkillSelectView>()) selection->RefreshView();
    // The dialog's RefreshView returns false when it has no more reason to stay open, and it is
    // then closed from here.
    if (const auto dialog = GetUI<SkillCastFailedView>(); dialog && !dialog->RefreshView())
        CloseUI<SkillCastFailedView>().Detach();
}

void SkillManager::SaveAndRefresh() {
    SaveRecord(_skillModel);
    RefreshViews();
}

void SkillManager::AddSkillDebris(int skillId, int debris) {
    // The exchange makes the unlock happen once. The lock is cleared in the record before Activate
    // saves it, so the next Load activates by itself.
    if (std::exchange(_skillModel->FuncLock, false)) {
        Entry().Blackboard().SetValue(BlackboardType::UnlockSkill, true);
        Activate();
    }
    _skillData->AddDebris(skillId, debris);
    SaveAndRefresh();
}

SkillBonusInfo SkillManager::GetSkillInfo(int skillId) const {
    const SkillInfo* info = _skillData->GetSkillInfo(skillId);
    if (!info) return {};
    // A skill that is not owned is described as one of level 0 without shards.
    const SkillObject skill = _skillData->GetSkillObject(skillId).value_or(SkillObject{*info});
    const int level = skill.skillModelInfo.Level;
    // UpCost is indexed by the present level, and the top level has no entry of its own. With a
    // MaxLevel of 5, level 5 reads entry 4 again, and the line below then reports the shards as
    // equal to the need, which makes a full bar.
    const int needed = info->UpCost.at(std::min(level, info->MaxLevel - 1));
    return {level, skill.Description(), level < info->MaxLevel ? skill.debris : needed, needed};
}

Task<> SkillManager::OnShowSkillView() {
    // A second run while the panel is open would store the zoomed-out size in _lastDistance, and
    // closing could not restore the old one.
    if (HasUI<SkillSelectView>()) co_return;
    ShowHud(false);
    // The mode starts with the empty skill, so taps on rooms are held back before anything is
    // selected.
    OnCancelSkill();
    _lastDistance = WorldCamera()->ScaleCamera(WorldCamera()->MaxDistance());
    co_await ShowUI<SkillSelectView>("SkillSelectView", Spawn<SkillViewData>(_skillData));
}

Task<> SkillManager::OnCloseSkillSelectView() {
    ShowHud(true);
    // OnCancelSkill would not do here, since its empty skill goes on swallowing taps on rooms.
    Module<SimWorld>()->CancelSkill();
    WorldCamera()->ScaleCamera(_lastDistance);
    return CloseUI<SkillSelectView>();
}

void SkillManager::ShowHud(bool show) {
    Module<Player>()->PlayShowAnimation(show);
    Module<ReservationManager>()->PlayShowAnimation(show);
    if (const auto bar = GetUI<SkillNavigationBar>()) bar->PlayShowAnimation(show);
}

void SkillManager::OnSelectSkill(int skillId) {
    const auto skill = _skillData->GetSkillObject(skillId);
    if (!skill) return;
    SkillData effect = skill->Effect();
    // The callback keeps the id and not the skill object, so the cast is judged by energy and
    // cooldown as they are when the room is tapped.
    effect.useCallback = {this, [this, skillId](int roomId) { UseSkill(skillId, roomId); }};
    Module<SimWorld>()->PrepareSkill(std::move(effect));
}

// With the empty skill prepared, a tap on a room neither casts nor opens its panel.
void SkillManager::OnCancelSkill() { Module<SimWorld>()->PrepareSkill({}); }

void SkillManager::UseSkill(int skillId, int roomId) {
    if (HasUI<SkillCastFailedView>()) return;  // it takes some frames to cover the rooms
    // A successful cast stamps the energy with the present time, so the seconds up to now have to
    // be counted first.
    _skillData->GatherEnergy();
    const SkillCastResult result = _skillData->UseSkill(skillId);
    if (result == SkillCastResult::Success) {
        // The world acts after the rules have accepted the cast and taken its cost, so a refusal
        // has no effect on the room.
        Module<SimWorld>()->UseSkill(roomId);
        PlayUISound("skill_cast");
    } else if (result != SkillCastResult::NotOwned) {
        ShowUI<SkillCastFailedView>("SkillCastFailed", Spawn<SkillCastFailedViewData>(_skillData, skillId, result))
            .Detach();
    }
    // Refusals come here too: the energy gathered above is new to the record and the views.
    SaveAndRefresh();
}

Task<> SkillManager::OnRestorePower() {
    const auto dialog = GetUI<SkillCastFailedView>();
    // RefreshViews may have closed the dialog already because the wait ran out.
    if (!dialog) co_return;
    const auto cast = dialog->GetUserData<SkillCastFailedViewData>();
    // Priced by the wait that is left at this moment, not by the one at the time the dialog
    // opened.
    const int gems = GameUtil::Time2GemNumber(cast->Wait());
    if (Module<Player>()->ConsumeItem(ItemType::Gem, gems)) {
        Module<GameTrack>()->ResourceTrack({.trackType = ResourceTrackType::Consume,
                                            .resType = ItemType::Gem,
                                            .resSrouce = "recharge",
                                            .quantity = gems});
        _skillData->SkipWait(cast->status, cast->skillId);
    }
    // The closing starts first and is awaited last, so the save does not have to wait for it.
    Task<> closing = CloseUI<SkillCastFailedView>();
    SaveAndRefresh();
    co_await closing;
}

Task<> SkillManager::OnForwardTech() {
    co_await CloseUI<SkillCastFailedView>();
    co_await Module<TechnologyTree>()->ShowTechnologyUI(TechnologyId::SkillPoints);
}

}  // namespace game
