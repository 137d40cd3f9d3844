// The tutorial.
#pragma once

#include "game/goals/guide/GuideData.h"
#include "game/shell/module/GameModule.h"

namespace game {

class GameGuide : public GameModule {
public:
    static constexpr int OpeningGuide = 1;

    // Whether that guide is done.
    bool CompleteGuide(int guideId) const { return _guideData->HasUnitData(guideId); }

private:
    void Init() override { _guideData = LoadRecord<GuideData>(); }

    std::shared_ptr<GuideData> _guideData;
};

}  // namespace game
