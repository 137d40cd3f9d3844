/*
 * Registers the classes behind missions, the guide, the gallery, seasons and the story. Whatever
 * sits on a scene object goes to ComponentClasses, and the records that hold progress go to the
 * registry of IDataModel. The two are independent, so adding a component does not bring in its
 * model.
 */
#include "app/Classes.h"
#include "game/goals/gallery/Gallery.h"
#include "game/goals/gallery/GalleryCollectView.h"
#include "game/goals/gallery/GalleryDetailView.h"
#include "game/goals/gallery/GalleryView.h"
#include "game/goals/guide/GameGuide.h"
#include "game/goals/guide/GuideView.h"
#include "game/goals/missions/GameMission.h"
#include "game/goals/missions/MissionItemView.h"
#include "game/goals/missions/MissionView.h"
#include "game/goals/seasons/ClaimRewardView.h"
#include "game/goals/seasons/SeasonManager.h"
#include "game/goals/seasons/SeasonView.h"
#include "game/goals/story/Storyline.h"
#include "game/goals/story/StorylineView.h"
#include "platform/core/Registry.h"
#include "platform/scene/ComponentClasses.h"

namespace app {

void RegisterGoalsClasses() {
    using namespace game;
    ComponentClasses::Add<GameMission, MissionItemView, MissionView, GuideView>();
    ComponentClasses::Add<Gallery, GameGuide, SeasonManager>();
    ComponentClasses::Add<GalleryView, GalleryItemView, GalleryDetailView, GalleryCollectView>();
    ComponentClasses::Add<SeasonView, SeasonBonusView, SeasonRewardTile, ClaimRewardView, SkillBonusView>();
    // Models are entered under their common interface, one call for each. A new model of this area
    // needs a line here as well as its class.
    Registry<IDataModel>::Add<GalleryDataModel>();
    Registry<IDataModel>::Add<GuideData>();
    Registry<IDataModel>::Add<MissionModel>();
    Registry<IDataModel>::Add<SeasonModel>();

    // The story keeps one model for its whole group of views: messages, friends, gifts and chat
    // have no model registered here.
    ComponentClasses::Add<Storyline, StorylineView, MessageView, MessageItem, FriendsView, FriendItemView>();
    ComponentClasses::Add<GiftView, GiftItem, GiftGrid, ChatView, MessageDialog>();
    Registry<IDataModel>::Add<StorylineModel>();
}

}  // namespace app
