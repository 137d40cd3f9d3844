#include "game/goals/story/MessageView.h"

#include "framework/localization/LocalizationManager.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Paragraph.h"

namespace game {
namespace {

constexpr int PictureText = 100010;
constexpr std::string_view Ellipsis = "…", OpenTag = "<color=", CloseTag = "</color>";
// So many characters are given up for the ellipsis.
constexpr size_t EllipsisCharacters = 3;

// Marks, variation selectors, skin tones and joiners, which belong to the letter before them.
bool ExtendsCharacter(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0x3099 && c <= 0x309A) || (c >= 0xFE00 && c <= 0xFE0F) ||
           (c >= 0xFE20 && c <= 0xFE2F) || (c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0xE0020 && c <= 0xE007F) ||
           c == 0x200D;
}

// Where each character of a text ends, counting characters as a reader does: a letter goes together with the marks
// that follow it, joined emoji make one, and so do the two halves of a flag. Colour tags count for nothing; a closing
// one goes with the character before it, an opening one with the character after it.
std::vector<size_t> CharacterEnds(std::string_view text) {
    std::vector<size_t> ends;
    bool joinsNext = false, halfFlag = false;
    for (size_t at = 0; at < text.size();) {
        const std::string_view rest = text.substr(at);
        if (rest.starts_with(CloseTag)) {
            at += CloseTag.size();
            if (!ends.empty()) ends.back() = at;
            continue;
        }
        if (const size_t end = rest.find('>'); rest.starts_with(OpenTag) && end != std::string_view::npos) {
            at += end + 1;
            continue;
        }
        std::string_view after = rest;
        const char32_t point = Paragraph::TakeCharacter(after);
        const bool flagHalf = point >= 0x1F1E6 && point <= 0x1F1FF;
        const bool joined = !ends.empty() && (joinsNext || ExtendsCharacter(point) || (flagHalf && halfFlag));
        at = text.size() - after.size();
        if (joined) {
            ends.back() = at;
        } else {
            ends.push_back(at);
        }
        joinsNext = point == 0x200D;
        halfFlag = flagHalf && !joined;
    }
    return ends;
}

}  // namespace

void MessageView::SetTextWithEllipsis(Text& label, std::string_view value) {
    const std::vector<size_t> ends = CharacterEnds(value);
    const auto prefix = [&](size_t characters) { return value.substr(0, characters > 0 ? ends[characters - 1] : 0); };
    // A preview is one line: the most characters whose line is no wider than the label.
    size_t fitting = 0;
    for (size_t tooMany = ends.size() + 1; tooMany - fitting > 1;) {
        const size_t tried = (fitting + tooMany) / 2;
        label.SetText(std::string(prefix(tried)));
        (label.PreferredWidth() <= label.Rectangle().Width() ? fitting : tooMany) = tried;
    }
    if (fitting > EllipsisCharacters && fitting < ends.size()) {
        label.SetText(fmt::format("{}{}", prefix(fitting - EllipsisCharacters), Ellipsis));
    } else {
        label.SetText(std::string(value));
    }
}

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
