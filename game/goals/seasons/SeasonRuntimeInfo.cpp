/*
 * Works out level, step experience and claimable rewards from the total experience in the saved
 * record. The level is not saved but recomputed by UpdateLevel() whenever the total changes.
 * Claims are written straight into the shared record, and saving it is left to the caller.
 */
#include "game/goals/seasons/SeasonRuntimeInfo.h"

namespace game {

SeasonRuntimeInfo::SeasonRuntimeInfo(const SeasonInfo& info, std::shared_ptr<SeasonModelInfo> model)
    : _info(info), _model(std::move(model)) {
    _model->FitTrack(_info.BonusExp.size());
    UpdateLevel();
}

// Takes the steps off the total one by one. With steps 10, 20 and 30 a total of 35 leaves 25, then
// 5, which gives level 2 at 5 of 30.
void SeasonRuntimeInfo::UpdateLevel() {
    _curLevel = 0;
    _curExp = _model->Exp;
    for (const int step : _info.BonusExp) {
        _curMaxExp = step;
        if (_curExp < step) return;
        _curExp -= step;
        ++_curLevel;
    }
    // Reached when every step is paid: the last one is shown as full, such as 30 of 30, and any
    // surplus is hidden.
    _curExp = _curMaxExp;
}

void SeasonRuntimeInfo::AddExp(bool vip) {
    if (IsMaxLevel()) return;
    _model->Exp += GetServeExp(vip);
    UpdateLevel();
}

SeasonReward SeasonRuntimeInfo::GetBonus(int index, bool vip) const {
    if (index < 0 || index >= MaxLevel()) return {};
    if (vip) return {_info.VipBonusType.at(index), _info.VipBonusNumber.at(index), _info.VipBonusParam.at(index)};
    return {_info.BonusType.at(index), _info.BonusNumber.at(index), _info.BonusParam.at(index)};
}

int SeasonRuntimeInfo::GetBonusIconIndex(int index, bool vip) const {
    const SeasonReward reward = GetBonus(index, vip);
    switch (reward.type) {
        case SeasonBonusType::Cash:
        case SeasonBonusType::Gem:
        case SeasonBonusType::Token:
        // The icon list has no entry for None, so Cash, which is 1, becomes 0 and Story becomes 3.
        case SeasonBonusType::Story: return static_cast<int>(reward.type) - 1;
        case SeasonBonusType::Skill:
            // Skill 1 follows the story's icon.
            return reward.param > 0 ? reward.param + 3 : NoIcon;
        default: return NoIcon;
    }
}

bool SeasonRuntimeInfo::HasUnclaimed(int index, bool hasPass) const {
    return IsBonusClaimAble(index, false) || (hasPass && IsBonusClaimAble(index, true));
}

bool SeasonRuntimeInfo::HasValidBonus(bool hasPass) const {
    for (int index = 0; index < _curLevel; ++index) {
        if (HasUnclaimed(index, hasPass)) return true;
    }
    return false;
}

bool SeasonRuntimeInfo::Claim(int index, bool vip) {
    // Also guards the write below against an index outside the reached levels.
    if (!IsBonusClaimAble(index, vip)) return false;
    Status(vip)[index] = 1;
    return true;
}

}  // namespace game
