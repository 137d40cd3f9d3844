/*
 * Waiting chapters queue here with their parsed conditions; each heartbeat tests one of them and
 * hands a due one back through the callback.
 */
#include "game/goals/story/StoryTriggerManager.h"

#include "game/shell/player/Player.h"
#include "game/world/SimWorld.h"
#include "platform/core/Json.h"

namespace game {

bool StoryTriggerManager::StoryTriggerObject::IsDue() const {
    return TimeUtil::GetTimeStamp() >= modelInfo->ReleaseTime && Module<Player>()->Star() >= star &&
           Module<SimWorld>()->HasSectorOfBuilding(sector);
}

void StoryTriggerManager::AddTrigger(const StorySplitScreenInfo& chapter, StoryProgress modelInfo) {
    const auto param = FromJson<StoryTriggerParam>(chapter.triggerParam);
    // A time that is already set is kept, so that a restart does not begin the delay again.
    if (modelInfo->ReleaseTime == 0) modelInfo->ReleaseTime = TimeUtil::GetTimeStamp() + param.delayTime;
    _triggerObjects.push_back({std::move(modelInfo), param.sector, param.star});
}

void StoryTriggerManager::Heartbeat() {
    if (_triggerObjects.empty()) return;
    if (_idx >= std::ssize(_triggerObjects)) _idx = 0;
    if (!_triggerObjects[_idx].IsDue()) {
        ++_idx;
        return;
    }
    // Copied out first, since the erase destroys the entry that holds it.
    const StoryProgress modelInfo = _triggerObjects[_idx].modelInfo;
    _triggerObjects.erase(_triggerObjects.begin() + _idx);
    // Step 0 makes Storyline::Continue play the chapter instead of queueing it again.
    modelInfo->ChapterStep = 0;
    _triggerEvent(modelInfo);
}

}  // namespace game
