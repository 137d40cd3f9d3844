#include "game/goals/story/MessageView.h"

#include "framework/localization/LocalizationManager.h"
#include "platform/ui/LayoutGroup.h"

namespace game {
namespace {

constexpr int PictureText = 100010;

void DropLastCharacter(std::string& text) {
    while (!text.empty() && (text.back() & 0xC0) == 0x80) text.pop_back();
    if (!text.empty()) text.pop_back();
}

void SetTextWithEllipsis(Text& label, std::string value) {
    label.SetText(value);
    while (!value.empty() && label.PreferredWidth() > label.Rectangle().Width()) {
        DropLastCharacter(value);
        label.SetText(value + "…");
    }
}

}  // namespace

void MessageView::RefreshView() {
    LayoutGroup::Rebuild(*Node().Parent());
    int index = 0;
    for (const StoryProgress& chat : Data().Chats()) {
        const StoryNpcInfo& npc = Data().Friend(*chat);
        const StoryConversationInfo& last = Data().CurrentEntry(*chat);
        MessageItem& row = RowAt(index++);
        row.chat = chat;
        row.Node().SetName(fmt::format("chat_{}", chat->StoryID));
        row.Avatar->sprite = Picture(npc.Avatar);
        row.Name->SetText(GetText(npc.NpcName));
        SetTextWithEllipsis(*row.Message, GetText(last.IsPicture() ? PictureText : last.TextContent));
        row.Unread->SetActive(chat->UnreadCount() != 0);
        row.UnreadText->SetText(std::to_string(chat->UnreadCount()));
        row.NeedTalk->SetActive(Data().NeedTalk(*chat));
        row.End->SetActive(Data().IsEnd(*chat));
    }
}

MessageItem& MessageView::RowAt(int index) {
    if (index == _content->ChildCount()) {
        const Ref<MessageItem> row = _row->Instantiate(_content)->GetComponent<MessageItem>();
        row->Button->AddListener({this, [this, row] { ClickStory(row->chat); }});
        LayoutGroup::Rebuild(*_content);
    }
    return *_content->Child(index).GetComponent<MessageItem>();
}

}  // namespace game
