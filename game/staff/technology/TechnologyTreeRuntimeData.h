// Where research stands, worked out from the table, the save records and the clock. The module and its views all ask
// here, so a price or a time that is shown is the one that is charged.
#pragma once

#include <optional>

#include "game/staff/technology/TechnologyDataTable.h"
#include "game/staff/technology/TechnologyModel.h"

namespace game {

// A research that is running.
struct TechnologyMonitor {
    // Every started second counts.
    int SecondsLeft() const;
    // From 0 to 1.
    float Progress() const;
    int Gems() const;
    // The seconds that a video takes off it.
    int VideoCut() const;

    int target = 0;
    int targetName = 0;
    double remainingTime = 0;
    int countTime = 0;
};

class TechnologyTreeRuntimeData {
public:
    enum class Lock { None, Prerequisite, Stars };

    TechnologyTreeRuntimeData(const TechnologyDataTable& table, std::shared_ptr<TechnologyModel> levels,
                              std::shared_ptr<const TechnologyIncubatorModel> slots);

    const OrderedMap<int, TechnologyInfo>& Infos() const { return _table.TechnologyInfos; }
    const TechnologyInfo* Find(int techId) const { return Infos().Find(techId); }
    // These two are 0 for an id that is not in the table.
    int Level(int techId) const;
    int Value(int techId) const;

    bool IsMaxLevel(const TechnologyInfo& tech) const { return Level(tech.ID) == tech.MaxLevel; }
    // Researched, with levels still to come.
    bool IsUnfinished(const TechnologyInfo& tech) const { return Level(tech.ID) > 0 && !IsMaxLevel(tech); }
    // What keeps a player with that many stars from its first level.
    Lock LockOf(const TechnologyInfo& tech, int stars) const;
    // Whether the tree has grown as far as its node.
    bool IsShown(const TechnologyInfo& tech) const;
    // The cash for its next level, after the discount; none at the top level.
    std::optional<int> Price(const TechnologyInfo& tech) const;

    std::optional<TechnologyMonitor> Research(int techId) const;
    // The research that ends first, while every slot is busy.
    std::optional<TechnologyMonitor> Monitor() const;
    bool HasAd(int techId) const { return _slots->HasAd(techId); }

    // Raises by one level each technology whose next level costs nothing and whose prerequisite is met.
    void GrantFreeLevels();

private:
    bool IsMet(int condition) const { return condition == 0 || Level(condition) > 0; }

    const TechnologyDataTable& _table;
    std::shared_ptr<TechnologyModel> _levels;
    std::shared_ptr<const TechnologyIncubatorModel> _slots;
};

}  // namespace game
