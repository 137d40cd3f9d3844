// What the stories take for granted. A story that breaks one of these rules hangs, or cannot be shown.
#include "game/goals/story/FriendsView.h"
#include "game/goals/story/GiftView.h"
#include "game/goals/story/StoryGiftManager.h"
#include "game/staff/technology/TechnologyDataTable.h"
#include "platform/core/Json.h"
#include "tools/content/ContentCheck.h"

namespace game {
namespace {

using tools::ContentCheck;

// The table's name comes from its type, so the two cannot be mixed up at a call. The table is
// handed on by reference, not copied.
template <class T>
const T& TableOf(ContentCheck& check) {
    return check.Table<T>(T::TableName);
}

// Adds the entries that can follow `id` to `chat`. `path` leads to it, and tells a loop from branches that meet again.
void WalkChat(ContentCheck& check, int id, std::set<int> path, std::set<int>& chat) {
    const auto& entries = TableOf<StoryConversationDataTable>(check).ConversationInfos;
    const auto row = check.Row(StoryConversationDataTable::TableName, id);
    // Each branch has its own copy of path. If 1 leads to 2 and 3, and both lead to 4, the second
    // visit to 4 comes with {1, 3} and is no loop. If 4 led back to 1, the insert would fail and
    // end the recursion.
    if (!row.Key(entries, id, "entry") || !row.Require(path.insert(id).second, "leads back to itself")) return;
    // This must follow the loop test: an entry on a loop is already in chat, so returning here
    // first would hide the loop. It also keeps a shared ending from being walked and reported
    // twice.
    if (!chat.insert(id).second) return;

    const StoryConversationInfo& entry = entries.at(id);
    entry.IsPicture() ? row.Address<Sprite>(entry.ImageContent) : row.Text(entry.TextContent);
    // Npc marks what the friend writes; anything else is a reply by the player.
    row.Require(entry.Npc || !entry.IsPicture(), "a reply must be a text");
    const auto count = std::ssize(entry.NextID);
    // The count is checked before IsLast, so even a closing entry needs one to three NextID.
    if (!row.Require(count >= 1 && count <= StoryConversationInfo::MaxReplies, "needs one to three NextID") ||
        entry.IsLast())
        return;
    for (const int next : entry.NextID) {
        WalkChat(check, next, path, chat);
        // A single successor may come from either side. Several are choices for the player, so
        // none may be the friend's. The lookup uses ValueOr because a missing entry has only been
        // reported by the call above, not ruled out.
        row.Require(count == 1 || !entries.ValueOr(next).Npc, "offers the friend's entry {} as a reply", next);
    }
}

// Follows a story chapter by chapter, since each relies on those before it.
struct StoryWalk {
    // Chapters must be passed in the order of the story, because built and said grow with each
    // call and later checks read them.
    void Chapter(const StorySplitScreenInfo& chapter) {
        const auto row = check.Row(StorySplitScreenDataTable::TableName, chapter.id);
        row.Attempt([&] {
            // The parameter is read as a plain map first, to see which keys are really written
            // there, and then as its struct for the typed sector.
            const auto keys = FromJson<std::map<std::string, int>>(chapter.triggerParam);
            for (const char* key : {"delayTime", "sector", "star"}) row.Key(keys, key, "trigger key");
            // Added before the actions are looked at, so a guest may use the sector that this very
            // chapter waits for.
            built.insert(FromJson<StoryTriggerParam>(chapter.triggerParam).sector);

            for (const auto& [name, param] : chapter.actionLine) {
                if (name == StoryActionName::Conversation) {
                    Chat(row, Parse<int>(param));
                } else if (name == StoryActionName::DelayTime) {
                    row.Require(Parse<int>(param) > 0, "waits for no time");
                } else {
                    // Whatever is neither a conversation nor a delay is read as a guest, so a new
                    // kind of action needs its own branch before this one.
                    Guest(row, FromJson<StoryGuestParam>(param));
                }
            }
        });
        row.Require(
            std::ranges::count(chapter.actionLine, StoryActionName::Conversation, &StoryAction::actionName) == 1,
            "needs exactly one conversation");
    }

    void Chat(const ContentCheck::Place& row, int first) {
        std::set<int> chat;
        WalkChat(check, first, {}, chat);
        row.Require(TableOf<StoryConversationDataTable>(check).ConversationInfos.ValueOr(first).Npc,
                    "the friend must write first");
        // The ids are claimed only after the whole walk, from a set, so branches that meet within
        // a chapter do not count as a repeat. If one chapter reached 5 and a later one does too, 5
        // is reported.
        for (const int id : chat) row.Require(said.insert(id).second, "entry {} belongs to an earlier chapter", id);
    }

    void Guest(const ContentCheck::Place& row, const StoryGuestParam& guest) const {
        // The range includes both ends and rests on the order of the enumerators in SectorType.
        row.Require(guest.sector >= SectorType::Market && guest.sector <= SectorType::TrainingBooking,
                    "its guest wants no office");
        row.Require(built.contains(guest.sector), "no trigger so far waits for its guest's sector");
        row.Text(guest.npcName);
        // The pet is checked like the guest, so petID must lead to a prefab as well.
        for (const int puppet : {guest.puppetID, guest.petID})
            row.Address(fmt::format("Assets/GameRes/Puppets/{}.prefab", puppet));
    }

    ContentCheck& check;
    // The sectors that the triggers of this story have waited for up to now.
    std::set<SectorType> built = {};
    // The conversation entries used by this story's chapters up to now.
    std::set<int> said = {};
};

}  // namespace

CONTENT_RULE(Stories) {
    const auto& npcs = TableOf<StoryNpcDataTable>(check).NpcInfos;
    const auto& chapters = TableOf<StorySplitScreenDataTable>(check).SplitScreenInfos;
    int slot = 0;
    for (const StorylineInfo& story : TableOf<StorylineDataTable>(check).StorylineInfos) {
        const auto row = check.Row(StorylineDataTable::TableName, story.ID);
        // The slot goes up once for each story, whatever its id. Stories with the ids 1, 2, 4 fail
        // at the third, where 3 is due, so the order of the rows matters too.
        row.Require(story.ID == ++slot && slot <= FriendsView::SlotCount,
                    "ids must count the friends page's slots from 1");
        // A StoryGift of 0 stands for no gift, which is why StoryGifts demands ids above 0.
        if (story.StoryGift != 0) row.Key(TableOf<StoryGiftDataTable>(check).StoryGiftInfos, story.StoryGift, "gift");
        if (row.Key(npcs, story.Npc, "friend"))
            row.Require(std::ssize(npcs.at(story.Npc).Resumes) == story.ChapterCount(),
                        "its friend needs a résumé for each chapter");
        // Each story starts with a fresh walk, so sectors and entries of one story have no bearing
        // on another.
        StoryWalk walk{check};
        for (const int id : story.StorySplitScreen) {
            if (row.Key(chapters, id, "chapter")) walk.Chapter(chapters.at(id));
        }
    }
    // This goes over all friends in the table, including those that no story names.
    for (const auto& [id, npc] : npcs) {
        const auto row = check.Row(StoryNpcDataTable::TableName, id);
        row.Address<Sprite>(npc.Avatar);
        for (const int text : {npc.NpcName, npc.BaseResume}) row.Text(text);
        for (const int text : npc.Resumes) row.Text(text);
    }
}

CONTENT_RULE(StoryGifts) {
    for (const auto& [id, gift] : TableOf<StoryGiftDataTable>(check).StoryGiftInfos) {
        const auto row = check.Row(StoryGiftDataTable::TableName, id);
        row.Require(id > 0 && gift.AddonType != AddonType::Null && gift.AddonValue > 0, "needs an id and a bonus");
        row.Address<Sprite>(gift.Icon);
        for (const int text : {gift.Name, gift.Description, gift.EffectDesc}) row.Text(text);
    }
    const TechnologyInfo& research = TableOf<TechnologyDataTable>(check).TechnologyInfos.at(TechnologyId::GiftCells);
    // The largest value counts, not the sum: with 2 and 4 in AddonValue, the page needs room for
    // the base count plus 4.
    check.Require(StoryGiftManager::GiftBaseCellCount + std::ranges::max(research.AddonValue) <= GiftView::MaxCells,
                  TechnologyDataTable::TableName, research.ID, "gives more cells than the gift page has");
}

}  // namespace game
