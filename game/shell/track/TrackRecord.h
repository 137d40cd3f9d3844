// The save record of the milestones that were reported already.
#pragma once

#include "framework/save/DataModel.h"
#include "game/Namespace.h"

namespace game {

struct TechLevelRecord {
    int techID = 0;
    // How many of the technology's tracked levels were reported.
    int level = 0;
    DESCRIBE(TechLevelRecord, (), techID, level)
};

struct TrackRecord : DataModel<TrackRecord> {
    bool purchased = false;
    // How many star thresholds were reported.
    int trackLevel = 0;
    std::vector<TechLevelRecord> techLevelRecords;
    DESCRIBE(TrackRecord, (), purchased, trackLevel, techLevelRecords)
};

}  // namespace game
