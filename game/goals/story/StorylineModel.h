// The save record of the stories: how far each has come, what was said in it, and the gift cells.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/save/DataModel.h"
#include "framework/util/TimeUtil.h"
#include "game/Namespace.h"

namespace game {

// A marker between the entries of a chat.
struct SystemMessage {
    enum class Kind { Separator = 1, ClosingText, GiftCard };

    // The position of the entry that it follows.
    int InsertIndex = 0;
    Kind Type = Kind::Separator;
    // The id of the text or the gift.
    std::string MessageContent;
    DESCRIBE(SystemMessage, (), InsertIndex, Type, MessageContent)
};

struct StorylineModelInfo {
    static constexpr int Waiting = -1;

    int EntryCount() const { return static_cast<int>(ConversationIndexes.size()); }
    int UnreadCount() const { return EntryCount() - ReadCount; }
    void MarkRead() { ReadCount = EntryCount(); }

    int StoryID = 0;
    // The current chapter; the number of chapters once the story is finished.
    int SplitScreenIndex = 0;
    // When the waiting chapter may start; 0 until that is worked out.
    TimeStamp ReleaseTime = 0;
    // The entries shown so far, over all chapters.
    std::vector<int> ConversationIndexes;
    int ReadCount = 0;
    std::vector<game::SystemMessage> SystemMessage;
    // The current action, or Waiting for the trigger.
    int ChapterStep = Waiting;
    TimeStamp LastUpdateTime = 0;
    // What the current action keeps over a restart.
    std::string ChapterData;
    DESCRIBE(StorylineModelInfo, (), StoryID, SplitScreenIndex, ReleaseTime, ConversationIndexes, ReadCount,
             SystemMessage, ChapterStep, LastUpdateTime, ChapterData)

    // The friend is typing. Not saved.
    bool Input = false;
};

using StoryProgress = std::shared_ptr<StorylineModelInfo>;

struct StorylineModel : DataModel<StorylineModel> {
    static constexpr int EmptyCell = 0;
    static constexpr int NoCell = -1;

    // Adds the entry if there is none.
    StoryProgress GetStorylineModelInfo(int storyId);
    // Never removes cells.
    void SetGiftCellCount(int count);
    // The first cell that holds it, or NoCell.
    int FindCell(int gift) const;
    // Puts the gift into that cell if it is empty; with an index of no cell, takes it out of its own.
    bool SetActiveGift(int index, int gift);

    void OnAfterDeserialize() override { std::erase(StorylineModelInfos, nullptr); }

    std::vector<StoryProgress> StorylineModelInfos;
    bool FuncLock = true;
    // No chat has started yet.
    bool ChatLock = true;
    std::vector<int> ActiveStoryGifts;
    DESCRIBE(StorylineModel, (), StorylineModelInfos, FuncLock, ChatLock, ActiveStoryGifts)
};

}  // namespace game
