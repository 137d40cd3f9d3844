// The story tables and the save record, read together. Ids that come from the tables must have their rows, and a lookup
// throws otherwise; those that may come from an older save are looked up as pointers.
#pragma once

#include "game/goals/story/StoryTables.h"
#include "game/goals/story/StorylineModel.h"

namespace game {

class StoryData {
public:
    StoryData();

    StorylineModel& Model() const { return *_storylineModel; }
    void SaveData() const;

    const std::vector<StorylineInfo>& StoryLinesList() const { return _stories.StorylineInfos; }
    const StorylineInfo* GetStoryInfo(int storyId) const;
    const StoryGiftInfo* GetGift(int giftId) const { return _gifts.StoryGiftInfos.Find(giftId); }
    const StoryConversationInfo& GetConversationInfo(int id) const { return _entries.ConversationInfos.at(id); }

    // These take the progress of a story that is in the table.

    const StorylineInfo& Story(const StorylineModelInfo& progress) const;
    const StoryNpcInfo& Friend(const StorylineModelInfo& progress) const {
        return _npcs.NpcInfos.at(Story(progress).Npc);
    }
    const StorySplitScreenInfo& CurrentChapter(const StorylineModelInfo& progress) const;
    const StoryGiftInfo* GetGiftForStory(const StorylineModelInfo& progress) const {
        return GetGift(Story(progress).StoryGift);
    }
    bool IsEnd(const StorylineModelInfo& progress) const {
        return progress.SplitScreenIndex >= Story(progress).ChapterCount();
    }
    // For a chat that has begun: its latest entry, and whether that waits for a reply.
    const StoryConversationInfo& CurrentEntry(const StorylineModelInfo& progress) const;
    bool NeedTalk(const StorylineModelInfo& progress) const;

    // The stories whose chat has begun, the latest message first.
    std::vector<StoryProgress> Chats() const;
    // Those of the finished stories.
    std::vector<const StoryGiftInfo*> GetGifts() const;

private:
    const StorylineDataTable& _stories;
    const StoryNpcDataTable& _npcs;
    const StorySplitScreenDataTable& _chapters;
    const StoryConversationDataTable& _entries;
    const StoryGiftDataTable& _gifts;
    std::shared_ptr<StorylineModel> _storylineModel;
};

}  // namespace game
