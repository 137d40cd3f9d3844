/*
 * Registers the panels for rooms and the smaller parts they are put together from, and the
 * handlers that stand behind the RoomPanels interface. No data model is entered here, since this
 * area only registers components and that one implementation.
 */
#include "app/Classes.h"
#include "game/rooms_ui/handlers/RoomHandlers.h"
#include "game/rooms_ui/panels/BuildingSpeedupView.h"
#include "game/rooms_ui/panels/CubeUpgradeView.h"
#include "game/rooms_ui/panels/DeptUpgradeView.h"
#include "game/rooms_ui/panels/OfficeUpgradeView.h"
#include "game/rooms_ui/panels/RefillVaultView.h"
#include "game/rooms_ui/panels/RoomBuildingView.h"
#include "game/rooms_ui/panels/RoomEmployeeAssignView.h"
#include "game/rooms_ui/panels/SeasonUpgradeView.h"
#include "game/rooms_ui/panels/VaultStatsView.h"
#include "game/rooms_ui/parts/SectorTint.h"
#include "platform/core/Registry.h"
#include "platform/scene/ComponentClasses.h"

namespace app {

void RegisterRoomsUiClasses() {
    using namespace game;
    // Entered under the interface RoomPanels, not as a component, so code that asks for RoomPanels
    // need not know this class.
    Registry<RoomPanels>::Add<RoomHandlers>();
    ComponentClasses::Add<RoomBuildingView, OfficeUpgradeView, DeptUpgradeView, CubeUpgradeView, VaultStatsView>();
    ComponentClasses::Add<SeasonUpgradeView, RoomEmployeeAssignView, BuildingSpeedupView, RefillVaultView>();
    // These and the calls below split one long list by theme; the split has no effect on what is
    // registered.
    ComponentClasses::Add<UpgradeOffer, UpgradeTimer, RequirementLine, LevelPreview, PanelTabs, SectorTint>();
    ComponentClasses::Add<RoomUpgradeInfoView, MilestoneBar, MilestoneMark, RoomAddonItemView, RoomEmployeeView>();
    ComponentClasses::Add<CubeItemView, PropertyList, RoomPropertyView, CubePropertyView>();
    ComponentClasses::Add<StatsView, RoomStatsView, SeasonDescView>();
}

}  // namespace app
