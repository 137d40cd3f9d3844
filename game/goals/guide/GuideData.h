// The save record of the guides that are done.
#pragma once

#include <algorithm>
#include <vector>

#include "framework/save/DataModel.h"
#include "game/Namespace.h"

namespace game {

struct GuideData : DataModel<GuideData> {
    bool HasUnitData(int guideId) const { return std::ranges::count(_completedUnits, guideId) > 0; }
    void AddUnitData(int guideId) { _completedUnits.push_back(guideId); }
    const std::vector<int>& CompletedUnits() const { return _completedUnits; }

private:
    std::vector<int> _completedUnits;
    DESCRIBE(GuideData, (), _completedUnits)
};

}  // namespace game
