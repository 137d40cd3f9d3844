/*
 * Registers the simulated world, its room actions and the markers over it, then the two models
 * that hold the state of rooms and world.
 */
#include "app/Classes.h"
#include "game/world/RoomAction.h"
#include "game/world/SimWorld.h"
#include "game/world/markers/HubViews.h"
#include "platform/core/Registry.h"
#include "platform/scene/ComponentClasses.h"

namespace app {

void RegisterWorldClasses() {
    using namespace game;
    ComponentClasses::Add<SimWorld, RoomAction, BuildingHubView, SkillHubView, StarHubView, TrashHubView, ThumbUp>();
    Registry<IDataModel>::Add<RoomModel>();
    Registry<IDataModel>::Add<SimWorldModel>();
}

}  // namespace app
