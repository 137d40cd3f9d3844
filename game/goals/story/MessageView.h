// The story window's list of chats, the latest first.
#pragma once

#include "framework/ui/widgets/ButtonObject.h"
#include "game/goals/story/StoryPage.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

struct MessageItem : Component {
    Ref<Image> Avatar;
    Ref<Text> Name, Message, UnreadText;
    Ref<SceneObject> Unread, NeedTalk, End;
    Ref<ButtonObject> Button;
    DESCRIBE(MessageItem, (), Avatar, Name, Message, UnreadText, Unread, NeedTalk, End, Button)

    StoryProgress chat;
};

class MessageView : public StoryPage {
public:
    Delegate<void(StoryProgress)> ClickStory;

    void RefreshView();
    // Shows as much of the value as fits on the label's line, giving its last three characters for an ellipsis when it
    // does not all fit. A label too small for more than three characters shows the whole value.
    static void SetTextWithEllipsis(Text& label, std::string_view value);

private:
    MessageItem& RowAt(int index);

    Ref<SceneObject> _content;
    Asset<Template> _row;
    DESCRIBE(MessageView, (), _content, _row)
};

}  // namespace game
