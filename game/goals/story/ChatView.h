// One story's chat: its bubbles and markers, over a frame that shows who is to write and offers the replies.
#pragma once

#include "framework/ui/widgets/ButtonObject.h"
#include "game/goals/story/StoryPage.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace game {

// A row with one bubble, which both take their size from its content.
class MessageDialog : public UIElement {
public:
    void SetTextContent(std::string message);
    void SetImageContent(Asset<Sprite> picture);

    // Only the friend's rows have one.
    OptionalRef<Image> Avatar;
    // All that is in the row, for sliding it in.
    Ref<RectTransform> Body;

private:
    float WidestContent() const;
    void Enclose(Vector2 content);

    Ref<RectTransform> _dialog;
    Ref<SceneObject> _photo;
    Ref<Image> _messageImage;
    Ref<Text> _messageContent;
    Vector2 _minSize{0}, _imageSize{0};
    DESCRIBE(MessageDialog, (), Avatar, Body, _dialog, _photo, _messageImage, _messageContent, _minSize, _imageSize)
};

class ChatView : public StoryPage {
public:
    Delegate<void(int storyId, int index)> SelectMessage;

    void Show(StoryProgress chat);
    // The rows stay, to be seen sliding out.
    void Hide();
    // Null while hidden.
    const StoryProgress& Chat() const { return _chat; }
    bool Shows(int storyId) const { return _chat && _chat->StoryID == storyId; }

    // The latest entry, and the latest marker, have just been added.
    void PlayNewMessage();
    void PlaySystemMessage();

    // The states of the frame.
    void SetInput(float seconds = MoveSeconds);
    void ShowPlayerSelector(float seconds = MoveSeconds);
    void ShowNothing(float seconds = MoveSeconds);

private:
    static constexpr float MoveSeconds = 0.3f;

    void Awake() override;

    MessageDialog& AddBubble(const StoryConversationInfo& entry);
    void AddMarker(const SystemMessage& marker);
    void OnSelect(int index);
    void ClearFrame();
    Motion ResizeFrame(int replies, float seconds);
    void ScrollToEnd();

    Ref<Text> _chatTitle;
    Ref<RectTransform> _selectFrame;
    Ref<ScrollView> _scrollRect;
    Ref<SceneObject> _notSend, _send;
    std::vector<Ref<ButtonObject>> _selects;
    Asset<Template> _npcDialog, _myDialog, _separator, _textRow, _giftCard;
    DESCRIBE(ChatView, (), _chatTitle, _selectFrame, _scrollRect, _notSend, _send, _selects, _npcDialog, _myDialog,
             _separator, _textRow, _giftCard)

    StoryProgress _chat;
    Tween _action, _scroll;
};

}  // namespace game
