/*
 * Draws a story chat and the panel in which the player answers. Show() rebuilds all rows from the
 * saved progress, while PlayNewMessage() and PlaySystemMessage() add one row with a scroll to the
 * end. The panel is driven by one chain of tweens in _action: ShowNothing() starts it, and
 * SetInput() or ShowPlayerSelector() add their steps. ClearFrame() stops the chain and hides what
 * it had shown, so a new state can replace an unfinished one.
 */
#include "game/goals/story/ChatView.h"

#include <algorithm>

#include "framework/localization/LocalizationManager.h"
#include "game/goals/story/GiftView.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/UITweens.h"

namespace game {
namespace {

constexpr int TypingText = 100013;

constexpr float RoomBesideContent = 400;
constexpr float RowPadding = 160;
const Vector2 BubblePadding{112, 90};

// By the number of replies on offer.
constexpr std::array<float, StoryConversationInfo::MaxReplies + 1> FrameHeights{300, 395, 510, 674};
constexpr float YourTurnSeconds = 1;

}  // namespace

void MessageDialog::SetTextContent(std::string message) {
    // The bubble fits its text between the smallest size and the widest the row allows. With a
    // minimum of 80 and a limit of 600, a text 950 wide is wrapped at 600 and one 30 wide gets 80.
    Text& label = *_messageContent;
    label.SetText(std::move(message));
    const float width = std::max(std::min(std::ceil(label.PreferredWidth()), WidestContent()), _minSize.x);
    label.Rectangle().SetWidth(width);
    // The width has to be set first, because the preferred height depends on where the text wraps.
    label.Rectangle().SetHeight(std::max(label.PreferredHeight(), _minSize.y));
    Enclose(label.Rectangle().Size());
}

void MessageDialog::SetImageContent(Asset<Sprite> picture) {
    _messageImage->sprite = std::move(picture);
    _messageContent->Node().SetActive(false);
    _photo->SetActive(true);
    // Scales down but never up: an image size of 800 by 400 in a limit of 600 becomes 600 by 300.
    Enclose(_imageSize * std::min(1.0f, WidestContent() / _imageSize.x));
}

float MessageDialog::WidestContent() const { return Rectangle().Width() - RoomBesideContent; }

// The row is 70 higher than its bubble, which leaves a gap between messages: content 100 high
// gives a bubble of 190 and a row of 260.
void MessageDialog::Enclose(Vector2 content) {
    _dialog->SetSize(content + BubblePadding);
    Rectangle().SetHeight(content.y + RowPadding);
}

void ChatView::Awake() {
    for (int i = 0; i < std::ssize(_selects); ++i) _selects[i]->AddListener({this, [this, i] { OnSelect(i); }});
}

void ChatView::Show(StoryProgress chat) {
    _chat = std::move(chat);
    _scrollRect->content->Node().DestroyChildren();
    ClearFrame();
    _selectFrame->SetHeight(FrameHeights.front());
    LayoutGroup::Rebuild(Node());

    for (int i = 0; i < _chat->EntryCount(); ++i) {
        AddBubble(Data().GetConversationInfo(_chat->ConversationIndexes[i]));
        for (const SystemMessage& marker : _chat->SystemMessage) {
            // Markers go right below the entry they name, so an InsertIndex of 2 puts one under
            // the third entry. Several on the same entry keep their order in the list.
            if (marker.InsertIndex == i) AddMarker(marker);
        }
    }
    _scrollRect->ScrollToBottom();
    SetInput(0);
    // This replaces the steps that SetInput() has just queued, because ShowNothing() clears the
    // panel first.
    if (Data().NeedTalk(*_chat)) ShowPlayerSelector(0);
}

void ChatView::Hide() {
    _chat = nullptr;
    _scroll.Kill();
    // Stops the queued steps too, since some of them read _chat.
    ClearFrame();
}

void ChatView::PlayNewMessage() {
    // The progress must already have moved on to the new entry, because the current one is drawn.
    const StoryConversationInfo& entry = Data().CurrentEntry(*_chat);
    MessageDialog& row = AddBubble(entry);
    // The body starts one window width to the side, the NPC's on the left and the player's on the
    // right, and slides to its place at 0.
    row.Body->SetAnchoredX(_scrollRect->Rectangle().Width() * (entry.Npc ? -1.0f : 1.0f));
    Tween(&row, AnchoredXTo(row.Body, 0, MoveSeconds));
    ScrollToEnd();
}

void ChatView::PlaySystemMessage() {
    AddMarker(_chat->SystemMessage.back());
    ScrollToEnd();
}

MessageDialog& ChatView::AddBubble(const StoryConversationInfo& entry) {
    const Asset<Template>& kind = entry.Npc ? _npcDialog : _myDialog;
    MessageDialog& row = *kind->Instantiate(&_scrollRect->content->Node())->GetComponent<MessageDialog>();
    // Not every row has an avatar.
    if (row.Avatar) row.Avatar->sprite = Picture(Data().Friend(*_chat).Avatar);
    if (entry.IsPicture()) {
        row.SetImageContent(Picture(entry.ImageContent));
    } else {
        row.SetTextContent(GetText(entry.TextContent));
    }
    return row;
}

// What MessageContent holds depends on the kind: a text id for the closing text and a gift id for
// the gift card. The separator does not use it, and a gift that is not found adds no row.
void ChatView::AddMarker(const SystemMessage& marker) {
    const Ref<SceneObject> content = &_scrollRect->content->Node();
    switch (marker.Type) {
        case SystemMessage::Kind::Separator: _separator->Instantiate(content); break;
        case SystemMessage::Kind::ClosingText:
            _textRow->Instantiate(content)->GetComponentInChildren<Text>()->SetText(
                GetText(Parse<int>(marker.MessageContent)));
            break;
        case SystemMessage::Kind::GiftCard:
            if (const StoryGiftInfo* gift = Data().GetGift(Parse<int>(marker.MessageContent)))
                _giftCard->Instantiate(content)->GetComponentInChildren<GiftItem>()->SetViewData(*gift,
                                                                                                 Picture(gift->Icon));
            break;
    }
}

void ChatView::SetInput(float seconds) {
    _chatTitle->SetText(GetText(_chat->Input ? TypingText : Data().Friend(*_chat).NpcName));
    // Without input the panel keeps its height and its running steps.
    if (!_chat->Input) return _notSend->SetActive(false);
    ShowNothing(seconds);
    // Queued after the resize, so the state is read again then; it may have changed in the
    // meantime.
    _action.Call([this] { _notSend->SetActive(_chat->Input); });
}

// Collapses the frame, shows _send for one second, then grows the frame and shows the options. Two
// replies grow it to 510.
void ChatView::ShowPlayerSelector(float seconds) {
    const std::vector<int>& replies = Data().CurrentEntry(*_chat).NextID;
    const int count = static_cast<int>(replies.size());
    for (int i = 0; i < count; ++i) {
        // The options are still hidden here, so the search has to include inactive objects.
        const Ref<Text> label = _selects.at(i)->Node().GetComponentInChildren<Text>(Include::Inactive);
        label->SetText(GetText(Data().GetConversationInfo(replies[i]).TextContent));
    }
    ShowNothing(seconds);
    _action.Call([this] { _send->SetActive(true); })
        .Wait(YourTurnSeconds)
        .Call([this] { _send->SetActive(false); })
        .Append(ResizeFrame(count, MoveSeconds))
        .Call([this, count] {
            for (int i = 0; i < count; ++i) _selects[i]->Node().SetActive(true);
            ScrollToEnd();
        });
}

// Starts a new chain in _action, so callers must add their steps after this call and not before.
void ChatView::ShowNothing(float seconds) {
    ClearFrame();
    _action = Tween(this, ResizeFrame(0, seconds)).Call({this, &ChatView::ScrollToEnd});
}

void ChatView::OnSelect(int index) {
    // Hides the options before the choice is passed on, so the same offer cannot be pressed twice.
    ClearFrame();
    SelectMessage(_chat->StoryID, index);
}

void ChatView::ClearFrame() {
    _action.Kill();
    _notSend->SetActive(false);
    _send->SetActive(false);
    for (const Ref<ButtonObject>& option : _selects) option->Node().SetActive(false);
}

Motion ChatView::ResizeFrame(int replies, float seconds) {
    const auto resize = [this](float height) {
        _selectFrame->SetHeight(height);
        // The frame shares its layout with the rest of the view, so each step of the animation
        // asks for a new arrangement.
        LayoutGroup::Invalidate(Node());
    };
    return AnimateTo([this] { return _selectFrame->Height(); }, resize, FrameHeights.at(replies), seconds);
}

void ChatView::ScrollToEnd() {
    // A row just added has to count in the content's height before the scroll position is read.
    LayoutGroup::Rebuild(Node());
    // An older scroll would otherwise go on setting the same position. The target 0 is the bottom.
    _scroll.Kill();
    _scroll = Tween(this, Animate(_scrollRect->NormalizedPosition(Vertical), 0.0f, MoveSeconds,
                                  [this](float position) { _scrollRect->SetNormalizedPosition(Vertical, position); }));
}

}  // namespace game
