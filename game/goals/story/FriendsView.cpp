/*
 * Gives the friend of each begun chat a face in the slot list and shows the details of the chosen
 * one, which stay unknown until that friend's chat has begun.
 */
#include "game/goals/story/FriendsView.h"

#include <algorithm>

#include "framework/localization/LocalizationManager.h"

namespace game {

void FriendsView::SelectFirst() {
    _npcList->AddChangeListener({this, &FriendsView::OnSelectFriend});
    _npcList->SetDefaultButton(_storyId = 1);
}

void FriendsView::OnSelectFriend(int storyId, bool) {
    if (!Data().GetStoryInfo(storyId)) return;
    _storyId = storyId;
    RefreshView();
}

void FriendsView::RefreshView() {
    _portrait->sprite = _unknowAvatar;
    _name->SetText("???");
    _description->SetText("???");
    for (const StoryProgress& chat : Data().Chats()) {
        const StoryNpcInfo& npc = Data().Friend(*chat);
        const Asset<Sprite> avatar = Picture(npc.Avatar);
        // Story ids count from 1 and slots from 0, so story 3 fills slot 2.
        _npcList->StatusButtons.at(chat->StoryID - 1)->Node().GetComponent<FriendItemView>()->Avatar->sprite = avatar;
        if (chat->StoryID != _storyId) continue;

        // After two finished chapters the text is Resumes[1]; the cap keeps a larger index from
        // reading past the last chapter's text.
        const int finished = std::min(chat->SplitScreenIndex, Data().Story(*chat).ChapterCount());
        _portrait->sprite = avatar;
        _name->SetText(GetText(npc.NpcName));
        _description->SetText(GetText(finished == 0 ? npc.BaseResume : npc.Resumes.at(finished - 1)));
    }
}

}  // namespace game
