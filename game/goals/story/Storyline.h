// The story module. Each friend has a story of chapters; a chapter waits for its trigger and then plays its actions:
// chats, visits and waits. A finished story leaves a gift. Nothing happens until the first appointment is claimed.
#pragma once

#include "game/goals/story/StoryActionManager.h"
#include "game/goals/story/StoryConversation.h"
#include "game/goals/story/StoryGiftManager.h"
#include "game/goals/story/StoryTriggerManager.h"
#include "game/shell/module/GameModule.h"

namespace game {

struct TechnologyActiveEvent;

class Storyline : public GameModule {
public:
    Task<> Load() override;

    void Unlock();
    // Does nothing while the stories are locked.
    Task<> ShowStorylineView();

    const StoryData& Data() const { return *_storyData; }

private:
    void Init() override;
    void Update() override;

    void Activate();
    // Lets the story wait for its current chapter, or play it.
    void Continue(StoryProgress progress);
    void OnNewChapter(StoryProgress progress);
    void OnChapterCompletion(StoryProgress progress);
    void OnTechEvent(const TechnologyActiveEvent& event);
    void OnChangeGiftStatus(int giftId);
    void RefreshView() const;

    std::shared_ptr<const StoryData> _storyData;
    std::optional<StoryGiftManager> _storyGiftManager;
    std::optional<StoryConversation> _storyConversation;
    std::optional<StoryTriggerManager> _storyTriggerManager;
    std::optional<StoryActionManager> _storyActionManager;
    bool _active = false;
};

}  // namespace game
