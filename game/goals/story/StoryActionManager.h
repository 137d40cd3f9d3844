// Plays the action lines of the running chapters. One chapter has a turn each frame.
#pragma once

#include "game/goals/story/StoryData.h"
#include "platform/core/Delegate.h"

namespace game {

class StoryConversation;

// A running chapter. None of it is saved: after a restart the current action starts again.
struct StoryActionObject : Object {
    StoryActionObject(const StorySplitScreenInfo& running, StoryProgress progress)
        : chapter(running), modelInfo(std::move(progress)) {}

    // Completes the action that is current now and no other, however late or often it is called.
    Action Completion();

    const StorySplitScreenInfo& chapter;
    StoryProgress modelInfo;
    // The current action has started, and has finished.
    bool work = false;
    bool complete = false;
    // Seconds until a refused reservation is asked for again.
    float nextCheck = 0;
    // Of a wait.
    TimeStamp endTime = 0;
};

class StoryActionManager {
public:
    StoryActionManager(Delegate<void(StoryProgress)> chapterCompletion, StoryConversation& conversation,
                       const StoryData& data)
        : _chapterCompletion(std::move(chapterCompletion)), _storyConversation(conversation), _storyData(data) {}

    // Plays on from the progress's step.
    void AddActionLine(const StorySplitScreenInfo& chapter, StoryProgress modelInfo);
    void Heartbeat();

private:
    // Answers whether the current action is done.
    bool Step(StoryActionObject& object);
    // Answers whether it has started.
    bool Start(StoryActionObject& object, const StoryAction& action);

    Delegate<void(StoryProgress)> _chapterCompletion;
    StoryConversation& _storyConversation;
    const StoryData& _storyData;
    std::vector<std::unique_ptr<StoryActionObject>> _actionObjects;
    int _idx = 0;
};

}  // namespace game
