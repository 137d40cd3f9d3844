/*
 * Joins the save record to the tables: a progress gives a story id and a chapter index, and these
 * lead to the story, friend, chapter and gift. The tables are held by reference and only read,
 * while the record is shared and changed through Model(). Changes there last only once SaveData is
 * called.
 */
#include "game/goals/story/StoryData.h"

#include <algorithm>

#include "framework/tables/DataTableManager.h"
#include "game/shell/module/ModuleBase.h"

namespace game {
namespace {

template <class T>
const T& StoryTable() {
    return Table<T>(T::TableName);
}

}  // namespace

StoryData::StoryData()
    : _stories(StoryTable<StorylineDataTable>()),
      _npcs(StoryTable<StoryNpcDataTable>()),
      _chapters(StoryTable<StorySplitScreenDataTable>()),
      _entries(StoryTable<StoryConversationDataTable>()),
      _gifts(StoryTable<StoryGiftDataTable>()),
      _storylineModel(LoadRecord<StorylineModel>()) {}

void StoryData::SaveData() const { SaveRecord(_storylineModel); }

const StorylineInfo* StoryData::GetStoryInfo(int storyId) const {
    const auto found = std::ranges::find(StoryLinesList(), storyId, &StorylineInfo::ID);
    return found == StoryLinesList().end() ? nullptr : &*found;
}

const StorylineInfo& StoryData::Story(const StorylineModelInfo& progress) const {
    if (const StorylineInfo* story = GetStoryInfo(progress.StoryID)) return *story;
    throw Error("There is no story {}", progress.StoryID);
}

const StorySplitScreenInfo& StoryData::CurrentChapter(const StorylineModelInfo& progress) const {
    // Throws for a finished story, whose index is already past its last chapter.
    return _chapters.SplitScreenInfos.at(Story(progress).StorySplitScreen.at(progress.SplitScreenIndex));
}

const StoryConversationInfo& StoryData::CurrentEntry(const StorylineModelInfo& progress) const {
    return GetConversationInfo(progress.ConversationIndexes.at(progress.EntryCount() - 1));
}

bool StoryData::NeedTalk(const StorylineModelInfo& progress) const {
    const StoryConversationInfo& entry = CurrentEntry(progress);
    // Only the first next entry is looked at, so the entries that follow one must be all the
    // friend's or all the player's.
    return !entry.IsLast() && !GetConversationInfo(entry.NextID.front()).Npc;
}

std::vector<StoryProgress> StoryData::Chats() const {
    std::vector<StoryProgress> chats = Model().StorylineModelInfos;
    // CurrentEntry and Friend would throw for the chats dropped here, so callers can use both on
    // whatever is returned. Chats with equal times keep the record's order.
    std::erase_if(
        chats, [this](const StoryProgress& chat) { return chat->EntryCount() == 0 || !GetStoryInfo(chat->StoryID); });
    std::ranges::stable_sort(chats, std::greater(), &StorylineModelInfo::LastUpdateTime);
    return chats;
}

std::vector<const StoryGiftInfo*> StoryData::GetGifts() const {
    std::vector<const StoryGiftInfo*> gifts;
    for (const StoryProgress& progress : Model().StorylineModelInfos) {
        // The table is checked first, because IsEnd throws for a story that is not in it.
        if (!GetStoryInfo(progress->StoryID) || !IsEnd(*progress)) continue;
        if (const StoryGiftInfo* gift = GetGiftForStory(*progress)) gifts.push_back(gift);
    }
    return gifts;
}

}  // namespace game
