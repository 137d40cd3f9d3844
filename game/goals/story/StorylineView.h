// The story window, which looks like a phone's messenger: tabs for messages, friends and gifts, and a chat that slides
// in over them.
#pragma once

#include "framework/ui/UIController.h"
#include "game/goals/story/ChatView.h"
#include "game/goals/story/FriendsView.h"
#include "game/goals/story/GiftView.h"
#include "game/goals/story/MessageView.h"

namespace game {

struct StorylineViewData : UIArgs {
    explicit StorylineViewData(std::shared_ptr<const StoryData> stories) : data(std::move(stories)) {}
    std::shared_ptr<const StoryData> data;
};

class StorylineView : public UIController {
public:
    // ReadMessage carries a story's id, and ChangeGiftStatus a gift's.
    enum class Events { Close, SelectMessage, ReadMessage, ChangeGiftStatus };
    struct SelectMessageInfo {
        int StoryId = 0;
        int MessageIndex = 0;
    };

    void OnShow() override;
    void OnClickEvent(std::string_view button) override;
    void OnCloseView() override { Post(Events::Close); }

    // Brings the selected tab's page up to date.
    void RefreshPage();

    // What has happened in a story's chat.
    void CreateNewChat(int) { RefreshPage(); }
    void SetInput(int storyId);
    void PlayNewMessage(int storyId);
    void PlaySystemMessage(int storyId);
    void ShowPlayerSelector(int storyId);
    void ShowEnd(int storyId);

private:
    enum class Page { Messages = 1, Friends, Gifts };

    void OnSelectPage(int id, bool clicked);
    void OnClickStory(StoryProgress chat);
    void OnReturn();
    void SlideChat(bool in);

    Ref<Text> _title;
    Ref<MessageView> _messageView;
    Ref<FriendsView> _friendsView;
    Ref<GiftView> _giftView;
    Ref<ChatView> _chatView;
    Ref<StatusButtonController> _tabs;
    Ref<RectTransform> _mainPanel;
    DESCRIBE(StorylineView, (), _title, _messageView, _friendsView, _giftView, _chatView, _tabs, _mainPanel)

    Page _page = Page::Messages;
    Tween _slide;
};

}  // namespace game
