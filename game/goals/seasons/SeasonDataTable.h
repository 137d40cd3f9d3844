// The seasons, in the order in which they can start.
#pragma once

#include <vector>

#include "framework/tables/IDataTable.h"
#include "game/Namespace.h"

namespace game {

struct SeasonInfo {
    int ID = 0;
    int RoomId = 0;
    // The experience that each level of the track takes.
    std::vector<int> BonusExp;
    int ServeExp = 0;
    int StartGuide = 0;
    DESCRIBE(SeasonInfo, (), ID, RoomId, BonusExp, ServeExp, StartGuide)
};

struct SeasonDataTable : DataTable<SeasonInfo> {
    static constexpr char TableName[] = "Season";

    const SeasonInfo* GetInfo(int id) const { return SeasonInfos.Find(id); }

    OrderedMap<int, SeasonInfo> SeasonInfos;
    DESCRIBE(SeasonDataTable, (), SeasonInfos)
};

}  // namespace game
