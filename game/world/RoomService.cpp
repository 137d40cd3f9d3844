// The short-lived things in a room: trash, effects, thumbs-up and skills.
#include <algorithm>

#include "framework/timer/Timer.h"
#include "framework/util/RandomUtil.h"
#include "game/service/strategies/StrategyBase.h"
#include "game/shell/player/Player.h"
#include "game/world/ModelSlot.h"
#include "game/world/Room.h"
#include "game/world/SimWorld.h"
#include "game/world/SimWorldConst.h"
#include "game/world/markers/HubViews.h"
#include "platform/scene/Template.h"

namespace game {
namespace {

constexpr float InstantServeTime = 0.5f;

}  // namespace

const SpikeInfo& Room::GetClientGenSpikeInfo(int index) const {
    using namespace SimWorldConst;
    const std::string prefix = RoomSpikePrefix(_data.sectorType, _data.id);
    // The remainder wraps the index and the 1 shifts it, so keys run from 1 to ClientGenCount and
    // an index equal to ClientGenCount gives 1 again.
    return _world.Data().Spikes().GetInfo(RoomSpikeInfoKey(prefix, SpikeClientGen, index % ClientGenCount + 1));
}

float Room::GetServeTime(const RoomData& room) const {
    return _world.HasBuff(BuffType::InstantServe) ? InstantServeTime : room.GetServeTime();
}

void Room::SetTarsh(const SpikeInfo& trashSpike) {
    // The data's count replaces the old one and is not added to it.
    _trashCount = ToInt(_data.GetTrashCount());
    if (_trashCount == 0) return;
    Entry().Blackboard().SetValue(BlackboardType::WasteGenerated, true);
    _world.AddTrash(_data.id, _data.sectorType, trashSpike, _trashCount);
    UpdateTrashHub().Detach();
}

void Room::OnCleanTrash(int trashCount) {
    // Cleaning 5 pieces where 3 are left gives 0, not -2.
    _trashCount = std::max(_trashCount - trashCount, 0);
    if (_strategy) _strategy->OnCleanTrash();
    Entry().Blackboard().SetValue(BlackboardType::WasteCleaned, true);
    UpdateTrashHub().Detach();
}

Task<> Room::UpdateTrashHub() {
    _trash->ShowIf(_trashCount > 0, _info.TrashMod).Detach();
    if (_trashCount == 0) {
        if (const auto view = _trashHub->Find<TrashHubView>()) view->Clean();
        co_return _trashHub->Release();
    }
    co_await _trashHub->Show({_info.TrashHub});
    // The count is read after the wait, so a change made while the marker loaded is included.
    if (const auto view = _trashHub->Find<TrashHubView>()) view->SetCount(_trashCount);
}

void Room::AddCageTrash(bool enable, const std::string& mod) {
    Ref<ModelSlot>& garbage = _cageGarbages[mod];
    // One slot is made for each mod on its first use and kept, even if that first call only hides
    // it.
    if (!garbage) garbage = AddSlot(mod, "[RoomView] AddCageTrash: Mod not found ! id = ");
    garbage->ShowIf(enable, mod).Detach();
}

void Room::ShowEffectModel(const std::string& effect, bool enable) {
    // Cleared first, so the old effect goes even when the new one is unknown or switched off.
    _effect->Clear();
    if (enable && _world.Data().Placements().GetInfos(effect)) _effect->Show({effect}).Detach();
}

void Room::OnServeAction() {
    // The callback is taken out before it runs, so it runs once, and one that it sets itself is
    // not lost.
    std::exchange(_onServeAction, nullptr)();
    _world.OnServed(_data.sectorType);
}

void Room::OnGalleryAction(int petId) { _world.OnPetServed(petId, _data.sectorType); }

Task<> Room::AddThumbUp(int num) {
    const Asset<Template> model = co_await _world.LoadModel(SimWorldConst::ThumbUpMod);
    // SimWorld::ThumbUp has tested the fever too, but it may have begun while the model loaded.
    if (!model || Module<Player>()->InFever()) co_return;
    for (int i = 0; i < num; ++i)
        model->Instantiate(_feverRoot)->SetPosition(RandomUtil::RandomPositionXZ(_info.FeverPos, 1));
}

void Room::ClearThumbUp() { _feverRoot->DestroyChildren(); }

bool Room::IsSkillValid() const {
    const SimWorldData& world = _world.Data();
    return world.IsRoomValid(_data.sectorType) && _data.GetLevel() > 0 &&
           !_data.GetSkillModelInfo(world.PrepareSkill()->skillType);
}

void Room::UpdatePrepareSkillStatus() { _skillTarget->ShowIf(IsSkillValid(), _info.SkillMod).Detach(); }

void Room::AddSkillData(const SkillData& skill) {
    if (!_data.AddSkill(skill)) return;
    if (skill.skillType == SkillType::AddSpeed) UpdateSpeedWithCubes();
    ShowSkill(skill.skillType).Detach();
}

// Runs when AddSpeed starts and again when it ends, so the cubes gain and lose the bonus with
// their department.
void Room::UpdateSpeedWithCubes() {
    UpdateSpeed();
    for (const auto& cube : _data.Cubes()) _world.GetRoom(cube->id)->UpdateSpeed();
}

Task<> Room::ShowSkill(SkillType type) {
    const RoomSkillModelInfo* saved = _data.GetSkillModelInfo(type);
    if (!saved || _skills.contains(type)) co_return;
    const RoomSkillModelInfo skill = *saved;
    // Converted before subtracting, so an end already past gives a negative number: 100 less 130
    // is -30.
    const auto secondsLeft = static_cast<double>(skill.EndTime) - static_cast<double>(TimeUtil::GetTimeStamp());

    // The entry exists before any marker is found, so a second call for this type stops at the
    // test above.
    ActiveSkill& active = _skills[type];
    if (skill.EndTime != 0) {
        // Only a skill without uses shows its time. One with uses passes no step, or the seconds
        // would overwrite the uses on its marker.
        const Timer::Step step = {this, [this, type](double left) { RefreshSkill(type, left); }};
        active.countdown = Entry().Timer().OpenCountdown(secondsLeft, {this, [this, type] { EndSkill(type); }}, true,
                                                         skill.Amount > 0 ? nullptr : step);
    }

    const auto place = std::ranges::find_if(_skillHubs, [this](const Ref<ModelSlot>& hub) {
        return std::ranges::none_of(_skills, [&](const auto& other) { return other.second.marker == hub; });
    });
    // With every marker taken, the skill still runs and its countdown still ends it; it is just
    // not shown.
    if (place == _skillHubs.end()) co_return;
    // Claimed before the wait, so that another skill cannot take the same slot. The local copy is
    // needed because EndSkill may remove the entry meanwhile.
    const Ref<ModelSlot> marker = active.marker = *place;
    // SkillAddonHub runs parallel to _skillHubs: the slot at index 1 shows address 1.
    co_await marker->Show({_info.SkillAddonHub[place - _skillHubs.begin()]});

    // Looked up again, as the skill may have been used or have ended during the wait.
    saved = _data.GetSkillModelInfo(type);
    const auto view = marker->Find<SkillHubView>();
    if (!saved || !view) co_return;
    // Either kind starts from the uses left; a timed one's countdown then shows the time at each step.
    view->Show(static_cast<float>(saved->Amount > 0 ? saved->TotalAmount : saved->Duration),
               static_cast<float>(saved->Amount), type, _data.sectorType);
}

// `left` is a time when the countdown calls, and a number of uses when OnServeSkill does.
void Room::RefreshSkill(SkillType type, double left) {
    const auto active = _skills.find(type);
    if (active == _skills.end() || !active->second.marker) return;
    if (const auto view = active->second.marker->Find<SkillHubView>()) view->Refresh(static_cast<float>(left));
}

void Room::EndSkill(SkillType type) {
    // The data forgets the skill first, so that the speeds are worked out without it.
    _data.OnSkillEnd(type);
    if (type == SkillType::AddSpeed) UpdateSpeedWithCubes();
    if (const auto active = _skills.extract(type)) {
        active.mapped().countdown.Close();
        if (active.mapped().marker) active.mapped().marker->Clear();
    }
    UpdatePrepareSkillStatus();
}

void Room::OnServeSkill(SkillType type) {
    // Cubes pass the use on to their department, whose data holds the skill.
    if (_data.roomType == RoomType::Cube) return _world.GetParentRoom(_data.id)->OnServeSkill(type);
    if (!_data.UseSkillOnce(type)) return;
    if (const RoomSkillModelInfo* skill = _data.GetSkillModelInfo(type)) return RefreshSkill(type, skill->Amount);
    EndSkill(type);
}

void Room::FinishTraining(int count) { FinishInCubes(&StrategyBase::FinishTraining, count); }
void Room::FinishCleanBacker(int count) { FinishInCubes(&StrategyBase::CleanBacker, count); }

// Each strategy's result is the count for the next. If the first cube gets 5 and returns 2, the
// second gets 2; at 0 the remaining cubes are left alone.
void Room::FinishInCubes(int (StrategyBase::*finish)(int), int count) {
    for (const auto& cube : _data.roomType == RoomType::Cube ? std::vector<Ref<RoomData>>{&_data} : _data.Cubes()) {
        StrategyBase* strategy = _world.GetRoom(cube->id)->Strategy();
        if (strategy && count > 0) count = (strategy->*finish)(count);
    }
}

}  // namespace game
