// The save record of appointments and team events.
#pragma once

#include "framework/save/DataModel.h"
#include "framework/util/TimeUtil.h"
#include "game/Namespace.h"
#include "game/world/WorldTypes.h"

namespace game {

// One slot for an appointment. Its status is not stored: it follows from these.
struct SingleReservationModelInfo {
    // When the guest sets out; 0 until the offer is accepted.
    TimeStamp EndTime = 0;
    // Puppet ids, and the text id of the guest's name.
    int Customer = -1;
    int Pet = -1;
    int Name = -1;
    std::string CustomerAvatar;
    SectorType Sector = SectorType{-1};
    std::int64_t CashBonus = 0;
    // The guest's rating, 0 to 2, and the text id of their remark; -1 until it is rolled.
    int ExtraBonusLevel = -1;
    int ExtraBonusDesc = -1;
    bool Receive = false;
    DESCRIBE(SingleReservationModelInfo, (), EndTime, Customer, Pet, Name, CustomerAvatar, Sector, CashBonus,
             ExtraBonusLevel, ExtraBonusDesc, Receive)
};

struct ReservationModel : DataModel<ReservationModel> {
    static constexpr int DailyRefreshes = 5;
    static constexpr int NoTeamEvent = -1;

    void DefaultInit() override {
        CompleteReservation = NoTeamEvent;
        FuncLock = true;
        RefreshLimit = DailyRefreshes;
        RefreshTimeStamp = TimeUtil::GetTodayTimeStamp();
    }

    // Leaves exactly so many slots. Those that were there stay as they are.
    void ResetReservations(int count) {
        SingleReservationModelInfos.resize(static_cast<std::size_t>(count));
        for (auto& slot : SingleReservationModelInfos) {
            if (!slot) slot = std::make_shared<SingleReservationModelInfo>();
        }
    }

    std::vector<std::shared_ptr<SingleReservationModelInfo>> SingleReservationModelInfos;
    TimeStamp NextRefreshTime = 0;
    // The team event that reached its last target and has not been claimed.
    int CompleteReservation = 0;
    bool FuncLock = false;
    // The first claim has unlocked the storyline.
    bool OpenStory = false;
    // The video refreshes left on the day that began at RefreshTimeStamp.
    int RefreshLimit = 0;
    TimeStamp RefreshTimeStamp = 0;
    DESCRIBE(ReservationModel, (), SingleReservationModelInfos, NextRefreshTime, CompleteReservation, FuncLock,
             OpenStory, RefreshLimit, RefreshTimeStamp)
};

}  // namespace game
