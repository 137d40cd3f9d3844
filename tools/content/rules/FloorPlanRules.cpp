// Every way-point, group and path that the code asks for exists, and can be walked to.
#include "game/world/SimWorldConst.h"
#include "platform/navigation/WaypointPath.h"
#include "platform/scene/Template.h"
#include "tools/content/ContentCheck.h"
#include "tools/content/FloorPlanCheck.h"

namespace tools {

using namespace platform;

// Surveys the floor plan from the catalog and compares it with the built room table, so a change
// to either can bring up a problem here.
CONTENT_RULE(FloorPlanHolds) {
    const FloorPlan plan = FloorPlan::Survey(Assets::GetCatalog());
    const auto& rooms = check.Table<game::RoomDataTable>(game::RoomDataTable::TableName);
    for (std::string& problem : CheckFloorPlan(plan, rooms)) check.Report(std::move(problem));
}

CONTENT_RULE(StreetPathsExist) {
    const auto* background =
        check.Table<game::SimWorldAssets>(game::SimWorldAssets::TableName).GetInfos(game::SimWorldConst::ModBackground);
    // Without a background entry there is nothing to build, and the paths are not looked for.
    if (!background) return;
    const auto root = SceneObject::Create("background");
    // Paths are found by name alone, so every part of the background has to be instantiated before
    // the search.
    for (const game::AssetInfo& part : *background) Assets::Load<Template>(part.Path)->Instantiate(root);
    for (const char* name : {"path1", "car_path1", "goblinPath"}) {
        check.At("content/world/grounds.xml")
            .Require(static_cast<bool>(WaypointPath::Find(name)), "there is no path \"{}\"", name);
    }
    // Comes after the search, which needs the objects, and leaves none of them behind for later
    // rules.
    root->Destroy();
}

}  // namespace tools
