// The seasons: at most one runs at a time. It opens its room and brings its customers until its track is full, and its
// rewards can be claimed until its time is up.
#pragma once

#include <set>

#include "framework/timer/TimerHandle.h"
#include "game/goals/seasons/SeasonData.h"
#include "game/shell/module/GameModule.h"

namespace game {

struct ClaimRewardData;

class SeasonManager : public GameModule {
public:
    Task<> Load() override;
    void OnLoad() override;

    // A room has reached a milestone, and this is the star total.
    void TryStartSeason(int star);
    // The season's room has served a customer. If that fills the track, the room is reset inside this call.
    void OnFinishServe();
    // Until the season has been introduced, this asks for the introduction instead.
    Task<> TryShowSeasonView();
    void TryStartSeasonGuide();
    // The player holds that season's pass. It is not saved here: the shop tells it again at every start.
    void SetPass(int seasonId);
    // Whether that guide has been asked for.
    bool HasShowGuide(int guideId) const { return _toShowGuide.contains(guideId); }

    // About the running season. When none runs these give false, 0, null or an empty text.

    bool IsSeasonOpen() const { return Season() != nullptr; }
    const SeasonInfo* GetCurSeasonInfo() const { return IsSeasonOpen() ? &Season()->Info() : nullptr; }
    int GetOpenSeasonId() const { return Column(&SeasonInfo::ID); }
    TimeStamp GetSeasonEndTime() const { return IsSeasonOpen() ? Season()->EndTime() : 0; }
    bool HasPass() const { return IsSeasonOpen() && _seasonPass.contains(GetOpenSeasonId()); }
    int GetServeExp() const { return IsSeasonOpen() ? Season()->GetServeExp(HasPass()) : 0; }
    // Whether it is the season's room and the track is not yet full.
    bool IsRoomSeason(int roomId) const { return IsRoomOpen() && Season()->Info().RoomId == roomId; }
    bool IsSeasonStartGuideOver() const;
    std::string GetRoomIcon() const { return Column(&SeasonInfo::RoomIcon); }
    std::string GetExpIcon() const { return Column(&SeasonInfo::ExpIcon); }
    std::string GetButtonImage() const { return Column(&SeasonInfo::ButtonImage); }
    std::string GetNpcViewBadge() const { return Column(&SeasonInfo::NpcViewBadge); }
    std::string GetNpcViewBackground() const { return Column(&SeasonInfo::NpcViewBackground); }

    const SeasonData& Data() const { return *_seasonData; }

    // The two steps of a claim, each true if it paid. A skill is paid by the first, so that the reward view can show
    // what it did; all else by the second, when that view is left.
    bool ClaimBonus(ClaimRewardData& data);
    bool DoClaimBonus(const ClaimRewardData& data);

private:
    void Init() override;

    SeasonRuntimeInfo* Season() const { return _seasonData->CurSeason().get(); }
    bool IsRoomOpen() const { return IsSeasonOpen() && !Season()->IsMaxLevel(); }
    template <class T>
    T Column(T SeasonInfo::* column) const {
        return IsSeasonOpen() ? Season()->Info().*column : T();
    }

    void RunSeason();
    void RefreshSeason(double remaining);
    void FinishSeason();
    void AwaitCustomer();
    void UpdateButton() const;
    void UpdateRoof() const;
    void ShowProgress() const;

    bool MarkClaimed(const ClaimRewardData& data);
    Task<> OnClaim(std::shared_ptr<ClaimRewardData> data);
    Task<> OnContinue(std::shared_ptr<ClaimRewardData> data);

    std::optional<SeasonData> _seasonData;
    TimerHandle _countdown, _nextCustomer;
    std::set<int> _seasonPass;
    std::set<int> _toShowGuide;
};

}  // namespace game
