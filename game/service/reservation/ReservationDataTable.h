// The tuning of appointments and the list of team events.
#pragma once

#include "framework/tables/IDataTable.h"
#include "game/Namespace.h"
#include "game/shell/player/ItemType.h"
#include "game/world/WorldTypes.h"

namespace game {

// Times are seconds.
struct SingleReservationInfo {
    int MaxReservationNumber = 0;
    int AutoRefreshTime = 0;
    // How long a guest takes to set out; the maximum itself is never drawn.
    int WaitTimeMin = 0;
    int WaitTimeMax = 0;
    DESCRIBE(SingleReservationInfo, (), MaxReservationNumber, AutoRefreshTime, WaitTimeMin, WaitTimeMax)
};

struct SingleReservationDataTable : DataTable<SingleReservationInfo> {
    static constexpr const char* TableName = "SingleReservation";

    game::SingleReservationInfo SingleReservationInfo;
    DESCRIBE(SingleReservationDataTable, (), SingleReservationInfo)
};

struct TeamReservationInfo {
    // The number of guests who come.
    int FinalTarget() const { return Targets.back(); }

    int ID = 0;
    // Offered from so many stars up to and including so many.
    int MinStar = 0;
    int MaxStar = 0;
    SectorType Sector = SectorType::Null;
    // Text ids.
    int Name = 0;
    int Description = 0;
    int LimitTime = 0;
    // One entry for each tier of rewards.
    std::vector<int> Targets;
    std::vector<ItemType> AwardType;
    std::vector<int> AwardNumber;
    // Paid in proportion to the guests served.
    int CashAward = 0;
    std::string Background;
    DESCRIBE(TeamReservationInfo, (), ID, MinStar, MaxStar, Sector, Name, Description, LimitTime, Targets, AwardType,
             AwardNumber, CashAward, Background)
};

struct TeamReservationDataTable : DataTable<TeamReservationInfo> {
    static constexpr const char* TableName = "TeamReservation";

    std::vector<TeamReservationInfo> TeamReservationInfos;
    DESCRIBE(TeamReservationDataTable, (), TeamReservationInfos)
};

}  // namespace game
