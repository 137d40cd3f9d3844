/*
 * Runs the window as two layers: a main panel with one active tab page, and a chat that slides in
 * to take its place. Clicks in the pages arrive through the delegates set in OnShow and leave as
 * posted events, so the window itself changes no story. News of a story reaches the chat only if
 * the chat shows that story. _page decides which page RefreshPage updates, and _slide is shared by
 * opening and closing.
 */
#include "game/goals/story/StorylineView.h"

#include "game/shell/module/Sounds.h"
#include "platform/ui/UITweens.h"

namespace game {
namespace {

constexpr int MessagesText = 100011;
constexpr int FriendsText = 100012;
constexpr int GiftsText = 100015;
constexpr float SlideSeconds = 0.15f;

}  // namespace

void StorylineView::OnShow() {
    UIController::OnShow();
    // Inactive pages are included, since OnSelectPage leaves just one active and the others need
    // their data before they are first refreshed.
    for (const Ref<StoryPage>& page : Node().GetComponentsInChildren<StoryPage>(Include::Inactive))
        page->Init(*Data<StorylineViewData>().data, SyncAssets());
    _messageView->ClickStory = {this, &StorylineView::OnClickStory};
    _chatView->SelectMessage = {
        this, [this](int storyId, int index) { Post(Events::SelectMessage, SelectMessageInfo{storyId, index}); }};
    _giftView->ChangeGiftStatus = {this, [this](int giftId) { Post(Events::ChangeGiftStatus, giftId); }};

    _tabs->AddChangeListener({this, &StorylineView::OnSelectPage});
    _tabs->SetDefaultButton(static_cast<int>(Page::Messages));
    // With clicked false, this fills the first page without the click sound.
    OnSelectPage(static_cast<int>(Page::Messages), false);
}

void StorylineView::OnClickEvent(std::string_view button) {
    if (button == "return_btn") return OnReturn();
    Route(button, {{"close_btn", Events::Close}});
}

void StorylineView::OnSelectPage(int id, bool clicked) {
    if (clicked) PlayUISound("ui_switch_select");
    _page = static_cast<Page>(id);
    SetText(_title, _page == Page::Messages ? MessagesText : _page == Page::Friends ? FriendsText : GiftsText);
    _messageView->Node().SetActive(_page == Page::Messages);
    _friendsView->Node().SetActive(_page == Page::Friends);
    _giftView->Node().SetActive(_page == Page::Gifts);
    if (_page == Page::Friends) _friendsView->SelectFirst();
    RefreshPage();
}

void StorylineView::RefreshPage() {
    switch (_page) {
        case Page::Messages: return _messageView->RefreshView();
        case Page::Friends: return _friendsView->RefreshView();
        case Page::Gifts: return _giftView->RefreshView();
    }
}

void StorylineView::OnClickStory(StoryProgress chat) {
    _chatView->Node().SetActive(true);
    _chatView->Show(std::move(chat));
    _chatView->Rectangle().SetAnchoredX(_mainPanel->Width());
    SlideChat(true);
}

void StorylineView::OnReturn() {
    // Without a chat there is nothing to mark as read or to slide away.
    if (!_chatView->Chat()) return;
    Post(Events::ReadMessage, _chatView->Chat()->StoryID);
    _chatView->Hide();
    RefreshPage();
    SlideChat(false);
}

// On a panel 750 wide, opening takes the chat from 750 to 0 and the main panel from 0 to -750;
// closing runs both back.
void StorylineView::SlideChat(bool in) {
    const float width = _mainPanel->Width();
    // A slide that is still running is stopped, so that two do not pull at the same panels.
    _slide.Kill();
    // The chat's active state is set when the slide ends, so it stays visible on its way out.
    _slide = Tween(this, AnchoredXTo(&_chatView->Rectangle(), in ? 0 : width, SlideSeconds))
                 .Join(AnchoredXTo(_mainPanel, in ? -width : 0, SlideSeconds))
                 .OnComplete([this, in] { _chatView->Node().SetActive(in); });
}

void StorylineView::SetInput(int storyId) {
    if (_chatView->Shows(storyId)) _chatView->SetInput();
}

void StorylineView::PlayNewMessage(int storyId) {
    if (_chatView->Shows(storyId)) _chatView->PlayNewMessage();
    RefreshPage();
}

void StorylineView::PlaySystemMessage(int storyId) {
    if (_chatView->Shows(storyId)) _chatView->PlaySystemMessage();
}

void StorylineView::ShowPlayerSelector(int storyId) {
    if (_chatView->Shows(storyId)) _chatView->ShowPlayerSelector();
}

void StorylineView::ShowEnd(int storyId) {
    if (_chatView->Shows(storyId)) _chatView->ShowNothing();
    RefreshPage();
}

}  // namespace game
