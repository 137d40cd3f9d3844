// The five tables that the stories are told from, and the parameters that their chapters carry as JSON texts.
#pragma once

#include <string>
#include <vector>

#include "framework/tables/IDataTable.h"
#include "game/Namespace.h"
#include "game/world/AddonType.h"
#include "game/world/WorldTypes.h"
#include "platform/core/OrderedMap.h"

namespace game {

struct StorylineInfo {
    int ChapterCount() const { return static_cast<int>(StorySplitScreen.size()); }

    // Also the story's slot on the friends page.
    int ID = 0;
    int Npc = 0;
    // The chapters, in play order.
    std::vector<int> StorySplitScreen;
    // 0 for none.
    int StoryGift = 0;
    DESCRIBE(StorylineInfo, (), ID, Npc, StorySplitScreen, StoryGift)
};

struct StorylineDataTable : DataTable<StorylineInfo> {
    static constexpr char TableName[] = "Storyline";

    std::vector<StorylineInfo> StorylineInfos;
    DESCRIBE(StorylineDataTable, (), StorylineInfos)
};

struct StoryNpcInfo {
    int ID = 0;
    int NpcName = 0;
    std::string Avatar;
    // The friend's description at first, and after each chapter.
    int BaseResume = 0;
    std::vector<int> Resumes;
    DESCRIBE(StoryNpcInfo, (), ID, NpcName, Avatar, BaseResume, Resumes)
};

struct StoryNpcDataTable : DataTable<StoryNpcInfo> {
    static constexpr char TableName[] = "StoryNpc";

    OrderedMap<int, StoryNpcInfo> NpcInfos;
    DESCRIBE(StoryNpcDataTable, (), NpcInfos)
};

enum class StoryTrigger { ConstructionSectorAndWaitTime };
DESCRIBE_ENUM(StoryTrigger, ConstructionSectorAndWaitTime)

struct StoryTriggerParam {
    int delayTime = 0;
    SectorType sector = SectorType::Null;
    int star = 0;
    DESCRIBE(StoryTriggerParam, (), delayTime, sector, star)
};

// Their parameters: the first chat entry, a StoryGuestParam for the next two, and seconds.
enum class StoryActionName { Conversation, Reservation, CustomerPerformances, DelayTime };
DESCRIBE_ENUM(StoryActionName, Conversation, Reservation, CustomerPerformances, DelayTime)

struct StoryGuestParam {
    int puppetID = 0;
    int petID = 0;
    int npcName = 0;
    SectorType sector = SectorType::Null;
    DESCRIBE(StoryGuestParam, (), puppetID, petID, npcName, sector)
};

struct StoryAction {
    StoryActionName actionName = StoryActionName::Conversation;
    std::string actionParam;
    DESCRIBE(StoryAction, (), actionName, actionParam)
};

// A chapter.
struct StorySplitScreenInfo {
    int id = 0;
    StoryTrigger trigger = StoryTrigger::ConstructionSectorAndWaitTime;
    std::string triggerParam;
    std::vector<StoryAction> actionLine;
    DESCRIBE(StorySplitScreenInfo, (), id, trigger, triggerParam, actionLine)
};

struct StorySplitScreenDataTable : DataTable<StorySplitScreenInfo> {
    static constexpr char TableName[] = "StorySplitScreen";

    OrderedMap<int, StorySplitScreenInfo> SplitScreenInfos;
    DESCRIBE(StorySplitScreenDataTable, (), SplitScreenInfos)
};

// An entry of a chat.
struct StoryConversationInfo {
    static constexpr int End = -1;
    static constexpr int MaxReplies = 3;

    bool IsPicture() const { return !ImageContent.empty(); }
    bool IsLast() const { return NextID.at(0) == End; }

    int ID = 0;
    // False for a reply of the player's.
    bool Npc = false;
    int TextContent = 0;
    std::string ImageContent;
    // The friend's next entry, the replies to choose from, or End.
    std::vector<int> NextID;
    DESCRIBE(StoryConversationInfo, (), ID, Npc, TextContent, ImageContent, NextID)
};

struct StoryConversationDataTable : DataTable<StoryConversationInfo> {
    static constexpr char TableName[] = "StoryConversation";

    OrderedMap<int, StoryConversationInfo> ConversationInfos;
    DESCRIBE(StoryConversationDataTable, (), ConversationInfos)
};

struct StoryGiftInfo {
    int ID = 0;
    int Name = 0;
    std::string Icon;
    int Description = 0;
    // Takes AddonValue.
    int EffectDesc = 0;
    game::AddonType AddonType = game::AddonType::Null;
    int AddonValue = 0;
    DESCRIBE(StoryGiftInfo, (), ID, Name, Icon, Description, EffectDesc, AddonType, AddonValue)
};

struct StoryGiftDataTable : DataTable<StoryGiftInfo> {
    static constexpr char TableName[] = "StoryGift";

    OrderedMap<int, StoryGiftInfo> StoryGiftInfos;
    DESCRIBE(StoryGiftDataTable, (), StoryGiftInfos)
};

}  // namespace game
