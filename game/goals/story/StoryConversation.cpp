/*
 * Moves each running chat from entry to entry. SendMessage adds one entry to the record and hands
 * over to CheckNextConversation, which ends the chat, stops for the player's reply or sends the
 * next entry. SendReply sets a stopped chat going again. The record is changed before the window
 * is told, so a window opened later can draw the same state from it. A chat stays in `_chats` from
 * AddConversation until EndChat.
 */
#include "game/goals/story/StoryConversation.h"

#include <algorithm>

#include "framework/util/RandomUtil.h"
#include "game/goals/story/StorylineView.h"
#include "game/shell/player/Player.h"

namespace game {
namespace {

constexpr int ClosingText = 100032;
constexpr int ResumeMilliseconds = 500;

// Counts lead bytes only: a four-byte character gives two units, for its surrogate pair, and any
// other gives one. The letters "ab" and one such emoji make 4.
int Utf16Length(std::string_view text) {
    int units = 0;
    for (const unsigned char byte : text) units += byte >= 0xF0 ? 2 : (byte & 0xC0) != 0x80;
    return units;
}

int TypingMilliseconds(const StoryConversationInfo& entry) {
    constexpr int PerUnit = 100, Shortest = 2000, Longest = 4000;
    if (entry.IsPicture()) return ToInt(RandomUtil::Range(1.5f, 2.0f) * 1000);
    // A text of 30 units takes 3000 ms, while one of 5 is raised to 2000 and one of 60 is cut to
    // 4000.
    return std::clamp(PerUnit * Utf16Length(GetText(entry.TextContent)), Shortest, Longest);
}

}  // namespace

// The window may have been opened or closed during any pause, so it is asked for each time.
template <class Method>
void StoryConversation::TellView(Method method, const StorylineModelInfo& chat) const {
    if (const auto view = _owner.GetUI<StorylineView>()) std::invoke(method, *view, chat.StoryID);
}

void StoryConversation::AddConversation(StoryProgress chat, int firstConversation, Action complete) {
    if (std::exchange(_storyData.Model().ChatLock, false)) {
        _storyData.SaveData();
        Module<Player>()->SetMessageActive();
    }
    // Listed before it plays, because EndChat relies on finding the chat here.
    _chats.push_back({chat, std::move(complete)});
    chat->Input = false;
    const bool begun = std::ranges::count(chat->ConversationIndexes, firstConversation) > 0;
    (begun ? Resume(chat) : SendMessage(chat, firstConversation)).Detach();
}

Task<> StoryConversation::Resume(StoryProgress chat) {
    const int entries = chat->EntryCount();
    co_await Delay(ResumeMilliseconds);
    // A reply in the meantime has set the chat going already.
    if (chat->EntryCount() == entries) CheckNextConversation(chat);
}

void StoryConversation::SendReply(int storyId, int messageIndex) {
    const auto running = std::ranges::find(_chats, storyId, &RunningChat::StoryId);
    if (running == _chats.end() || !_storyData.NeedTalk(*running->progress)) return;
    const std::vector<int>& replies = _storyData.CurrentEntry(*running->progress).NextID;
    if (messageIndex < 0 || messageIndex >= std::ssize(replies)) return;
    running->progress->MarkRead();
    SendMessage(running->progress, replies[messageIndex]).Detach();
}

// The progress is taken by value, as a reference might not outlive the pause. A story's very first
// entry comes without typing, since no chat is there yet to show it in.
Task<> StoryConversation::SendMessage(StoryProgress chat, int entryId) {
    const StoryConversationInfo& entry = _storyData.GetConversationInfo(entryId);
    const bool opensStory = chat->EntryCount() == 0;
    if (entry.Npc && !opensStory) {
        chat->Input = true;
        TellView(&StorylineView::SetInput, *chat);
        co_await Delay(TypingMilliseconds(entry));
        chat->Input = false;
        TellView(&StorylineView::SetInput, *chat);
    }
    chat->ConversationIndexes.push_back(entryId);
    chat->LastUpdateTime = TimeUtil::GetTimeStamp();
    TellView(opensStory ? &StorylineView::CreateNewChat : &StorylineView::PlayNewMessage, *chat);
    CheckNextConversation(chat);
}

void StoryConversation::CheckNextConversation(const StoryProgress& chat) {
    const StoryConversationInfo& entry = _storyData.CurrentEntry(*chat);
    if (entry.IsLast()) {
        EndChat(*chat);
    } else if (_storyData.NeedTalk(*chat)) {
        TellView(&StorylineView::ShowPlayerSelector, *chat);
    } else {
        // The friend's entries, and the one after a reply, follow by the first next id; only a
        // reply makes a choice among several.
        SendMessage(chat, entry.NextID.front()).Detach();
    }
    // One save covers the new entry and, at a chat's end, its markers and read state.
    _storyData.SaveData();
}

void StoryConversation::EndChat(StorylineModelInfo& chat) {
    AddClosingMarkers(chat);
    chat.MarkRead();
    const auto running = std::ranges::find(_chats, chat.StoryID, &RunningChat::StoryId);
    // The callback must not start a chat, since growing `_chats` would invalidate `running`. The
    // one from StoryActionObject only sets a flag, and the next action starts on a later
    // heartbeat.
    running->complete();
    _chats.erase(running);
    TellView(&StorylineView::ShowEnd, chat);
}

void StoryConversation::AddClosingMarkers(StorylineModelInfo& chat) const {
    const int last = chat.EntryCount() - 1;
    // A chat ends a second time when the game stopped before its action was counted as done.
    if (!chat.SystemMessage.empty() && chat.SystemMessage.back().InsertIndex == last) return;

    const auto add = [&](SystemMessage::Kind kind, std::string content) {
        chat.SystemMessage.push_back({last, kind, std::move(content)});
        TellView(&StorylineView::PlaySystemMessage, chat);
    };
    // Of three chapters, those with index 0 and 1 end in a separator, and the one with index 2 in
    // the closing text and the gift, if there is one.
    if (chat.SplitScreenIndex < _storyData.Story(chat).ChapterCount() - 1)
        return add(SystemMessage::Kind::Separator, "");
    add(SystemMessage::Kind::ClosingText, std::to_string(ClosingText));
    if (const StoryGiftInfo* gift = _storyData.GetGiftForStory(chat))
        add(SystemMessage::Kind::GiftCard, std::to_string(gift->ID));
}

void StoryConversation::Heartbeat() {
    // The badge is set once a round: with three chats, every third call passes on the sum and
    // starts counting again. Ended chats may leave `_idx` beyond the end, hence the >=.
    if (_idx >= std::ssize(_chats)) {
        Module<Player>()->SetMessageNumber(_chats.empty() ? 0 : _unReadCount);
        _idx = _unReadCount = 0;
    }
    if (!_chats.empty()) _unReadCount += _chats[_idx++].progress->UnreadCount();
}

}  // namespace game
