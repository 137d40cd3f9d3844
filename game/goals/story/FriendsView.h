// The story window's page of friends: a slot for each story, and what is known of the chosen friend.
#pragma once

#include "game/goals/story/StoryPage.h"
#include "game/shell/widgets/StatusButtonController.h"
#include "platform/ui/Text.h"

namespace game {

struct FriendItemView : Component {
    Ref<Image> Avatar;
    DESCRIBE(FriendItemView, (), Avatar)
};

class FriendsView : public StoryPage {
public:
    static constexpr int SlotCount = 6;

    void SelectFirst();
    void RefreshView();

private:
    void OnSelectFriend(int storyId, bool clicked);

    Ref<Image> _portrait;
    Ref<Text> _name, _description;
    Ref<StatusButtonController> _npcList;
    Asset<Sprite> _unknowAvatar;
    DESCRIBE(FriendsView, (), _portrait, _name, _description, _npcList, _unknowAvatar)

    int _storyId = 1;
};

}  // namespace game
