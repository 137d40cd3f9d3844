// The chapters that wait for their time, their stars and their room. One of them is tested each frame.
#pragma once

#include "game/goals/story/StoryTables.h"
#include "game/goals/story/StorylineModel.h"
#include "platform/core/Delegate.h"

namespace game {

class StoryTriggerManager {
public:
    explicit StoryTriggerManager(Delegate<void(StoryProgress)> triggerEvent) : _triggerEvent(std::move(triggerEvent)) {}

    void AddTrigger(const StorySplitScreenInfo& chapter, StoryProgress modelInfo);
    void Heartbeat();

private:
    struct StoryTriggerObject {
        bool IsDue() const;

        StoryProgress modelInfo;
        SectorType sector;
        int star;
    };

    Delegate<void(StoryProgress)> _triggerEvent;
    std::vector<StoryTriggerObject> _triggerObjects;
    int _idx = 0;
};

}  // namespace game
