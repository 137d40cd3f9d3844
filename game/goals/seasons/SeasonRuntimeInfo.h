// A started season: how far its track has been climbed, and which rewards are claimed. It is also the season view's
// data, and stays valid after the season has ended.
//
// `index` is a step of the track, so the reward of level index + 1; `vip` chooses the pass's column.
#pragma once

#include "framework/ui/UIParameter.h"
#include "game/goals/seasons/SeasonDataTable.h"
#include "game/goals/seasons/SeasonModel.h"

namespace game {

struct SeasonReward {
    SeasonBonusType type = SeasonBonusType::None;
    int number = 0;
    int param = 0;
};

class SeasonRuntimeInfo : public UIArgs {
public:
    SeasonRuntimeInfo(const SeasonInfo& info, std::shared_ptr<SeasonModelInfo> model);

    const SeasonInfo& Info() const { return _info; }
    TimeStamp EndTime() const { return _model->EndTime; }
    std::int64_t SecondsLeft() const { return EndTime() - TimeUtil::GetTimeStamp(); }

    int MaxLevel() const { return static_cast<int>(_info.BonusExp.size()); }
    int CurLevel() const { return _curLevel; }
    // Within the current step, and that step's size.
    int CurExp() const { return _curExp; }
    int CurMaxExp() const { return _curMaxExp; }
    bool IsMaxLevel() const { return _curLevel == MaxLevel(); }
    int EndingGuide() const { return IsMaxLevel() ? _info.HappyGuide : _info.BadGuide; }

    int GetServeExp(bool vip) const { return vip ? _info.VipServeExp : _info.ServeExp; }
    // One served customer's experience, unless the track is full.
    void AddExp(bool vip);

    // Empty outside the track.
    SeasonReward GetBonus(int index, bool vip) const;
    // Where the reward's icon is in the season view's list of icons: cash, gems, tokens, a story, then the skills by
    // id from 1. NoIcon for a kind or a skill that the list cannot hold, and outside the track.
    static constexpr int NoIcon = -1;
    int GetBonusIconIndex(int index, bool vip) const;
    // Whether its level has been reached.
    bool IsBonusValid(int index) const { return index >= 0 && index < _curLevel; }
    bool IsBonusClaimed(int index, bool vip) const { return IsBonusValid(index) && Status(vip)[index] > 0; }
    bool IsBonusClaimAble(int index, bool vip) const { return IsBonusValid(index) && !IsBonusClaimed(index, vip); }
    // Whether the newest level, or any level, has a reward left for a player with or without the pass.
    bool IsCurBonusClaimAble(bool hasPass) const { return HasUnclaimed(_curLevel - 1, hasPass); }
    bool HasValidBonus(bool hasPass) const;
    // False, changing nothing, unless it can be claimed.
    bool Claim(int index, bool vip);

private:
    void UpdateLevel();
    std::vector<int>& Status(bool vip) const { return vip ? _model->VipBonusStatus : _model->BonusStatus; }
    bool HasUnclaimed(int index, bool hasPass) const;

    const SeasonInfo& _info;
    std::shared_ptr<SeasonModelInfo> _model;
    int _curLevel = 0;
    int _curExp = 0;
    int _curMaxExp = 0;
};

}  // namespace game
