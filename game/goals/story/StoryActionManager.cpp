/*
 * Runs each chapter's actions one after another, taking the chapters in turn. An action is started
 * on one turn and polled on later ones, until its callback or its end time shows that it is done.
 * The step is kept in the progress and saved whenever it advances. Once the last step is passed,
 * the chapter is dropped and its progress goes to the completion callback.
 */
#include "game/goals/story/StoryActionManager.h"

#include "game/goals/story/StoryConversation.h"
#include "game/service/reservation/ReservationManager.h"
#include "game/world/SimWorld.h"
#include "platform/core/Clock.h"
#include "platform/core/Json.h"

namespace game {
namespace {

constexpr float ReservationRetrySeconds = 3;

}  // namespace

Action StoryActionObject::Completion() {
    // The step is captured now, so a callback made at step 2 does nothing once the chapter is at
    // step 3.
    return {this, [this, step = modelInfo->ChapterStep] {
                if (modelInfo->ChapterStep == step) complete = true;
            }};
}

void StoryActionManager::AddActionLine(const StorySplitScreenInfo& chapter, StoryProgress modelInfo) {
    _actionObjects.push_back(std::make_unique<StoryActionObject>(chapter, std::move(modelInfo)));
}

void StoryActionManager::Heartbeat() {
    if (_actionObjects.empty()) return;
    if (_idx >= std::ssize(_actionObjects)) _idx = 0;
    StoryActionObject& object = *_actionObjects[_idx];
    // Held separately, since the erase below destroys the object before the progress is handed on.
    const StoryProgress progress = object.modelInfo;
    const auto isOver = [&] { return progress->ChapterStep >= std::ssize(object.chapter.actionLine); };

    if (!isOver() && Step(object)) {
        // The next wait would otherwise take over this one's end time.
        progress->ChapterData.clear();
        ++progress->ChapterStep;
        object.work = object.complete = false;
        _storyData.SaveData();
    }
    if (isOver()) {
        // `_idx` stays, as the next chapter moves into this place. The callback comes after the
        // erase, so it may add a chapter without upsetting it.
        _actionObjects.erase(_actionObjects.begin() + _idx);
        _chapterCompletion(progress);
    } else {
        ++_idx;
    }
}

bool StoryActionManager::Step(StoryActionObject& object) {
    const StoryAction& action = object.chapter.actionLine.at(object.modelInfo->ChapterStep);
    if (!object.work) {
        object.work = Start(object, action);
        return false;
    }
    return action.actionName == StoryActionName::DelayTime ? TimeUtil::GetTimeStamp() >= object.endTime
                                                           : object.complete;
}

bool StoryActionManager::Start(StoryActionObject& object, const StoryAction& action) {
    switch (action.actionName) {
        case StoryActionName::Conversation:
            _storyConversation.AddConversation(object.modelInfo, Parse<int>(action.actionParam), object.Completion());
            break;
        case StoryActionName::Reservation: {
            object.nextCheck -= Clock::DeltaTime();
            if (object.nextCheck > 0) return false;
            // Set before asking, so that a refusal is followed by a pause and not by a request on
            // the next turn.
            object.nextCheck = ReservationRetrySeconds;
            const auto guest = FromJson<StoryGuestParam>(action.actionParam);
            return Module<ReservationManager>()->AddStoryReservation(guest.puppetID, guest.petID, guest.npcName,
                                                                     guest.sector, object.Completion());
        }
        case StoryActionName::CustomerPerformances: {
            const auto guest = FromJson<StoryGuestParam>(action.actionParam);
            Module<SimWorld>()->DispatchActor(guest.puppetID, guest.petID, guest.npcName, guest.sector,
                                              [complete = object.Completion()](Npc&) { complete(); });
            break;
        }
        case StoryActionName::DelayTime: {
            std::string& saved = object.modelInfo->ChapterData;
            // An end time already there is kept, so resuming does not lengthen the wait: begun at
            // 1000 with a parameter of 60, it still ends at 1060.
            if (saved.empty()) saved = std::to_string(TimeUtil::GetTimeStamp() + Parse<int>(action.actionParam));
            object.endTime = Parse<TimeStamp>(saved);
            break;
        }
    }
    return true;
}

}  // namespace game
