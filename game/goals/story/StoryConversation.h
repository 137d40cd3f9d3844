// Plays the chats: the friend's entries come after a pause for typing, and a chat stops where the player must reply.
// It also counts the unread entries for the main menu's badge.
#pragma once

#include "game/goals/story/StoryData.h"
#include "game/shell/module/ModuleBase.h"

namespace game {

class StoryConversation : public Object {
public:
    // `owner` is the module that opens the story window.
    StoryConversation(const StoryData& data, const ModuleBase& owner) : _storyData(data), _owner(owner) {}

    // Starts a chapter's chat, or resumes it where the record stands. `complete` runs at its end.
    void AddConversation(StoryProgress chat, int firstConversation, Action complete);
    // Ignored unless that chat waits for a reply and offers this one.
    void SendReply(int storyId, int messageIndex);
    // Counts the unread entries of one chat.
    void Heartbeat();

private:
    struct RunningChat {
        int StoryId() const { return progress->StoryID; }

        StoryProgress progress;
        Action complete;
    };

    Task<> Resume(StoryProgress chat);
    Task<> SendMessage(StoryProgress chat, int entryId);
    void CheckNextConversation(const StoryProgress& chat);
    void EndChat(StorylineModelInfo& chat);
    void AddClosingMarkers(StorylineModelInfo& chat) const;
    template <class Method>
    void TellView(Method method, const StorylineModelInfo& chat) const;

    const StoryData& _storyData;
    const ModuleBase& _owner;
    std::vector<RunningChat> _chats;
    int _idx = 0;
    // Of the chats before `_idx`.
    int _unReadCount = 0;
};

}  // namespace game
