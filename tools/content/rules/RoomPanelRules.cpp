// What the room panels rely on in their views and in the tables.
#include "framework/ui/UITableConfig.h"
#include "game/rooms_ui/parts/MilestoneBar.h"
#include "game/world/RoomData.h"
#include "platform/ui/Button.h"
#include "tools/content/ContentCheck.h"

namespace tools {
namespace {

using namespace game;

// From the bottom up: each may open over all before it.
const std::vector<std::vector<std::string>> Layers{
    {"RoomBuildingView", "OfficeUpgradeView", "DeptUpgradeView", "VaultStatsView", "SeasonUpgradeView"},
    {"CubeUpgradeView"},
    {"RoomEmployeeAssignView", "BuildingSpeedupView", "RefillVaultView"},
    {"ShopView", "TechnologyTreeView", "EmployeeView", "EmployeeAddonDetailView", "GemLackView"},
};

const std::vector<std::string> OfferButtons{"CloseBtn", "FinishBtn", "GemBtn", "AdBtn"};
// The names by which each view knows its buttons, apart from those.
const std::map<std::string, std::vector<std::string>> PanelButtons{
    {"RoomBuildingView", {"BuildBtn", "SolveBtn"}},
    {"OfficeUpgradeView", {"UpgradeBtn", "SolveBtn", "AssignBtn", "RemoveBtn", "ReplaceBtn"}},
    {"DeptUpgradeView", {"UpgradeBtn", "SolveBtn"}},
    {"CubeUpgradeView", {"UpgradeBtn", "SolveBtn", "ArrowLeft", "ArrowRight"}},
    {"VaultStatsView", {"UpgradeBtn", "SolveBtn"}},
    {"SeasonUpgradeView", {"UpgradeBtn"}},
};

// A node that the panel hides, and one inside it that must go with it.
struct Nesting {
    std::string view, outer, inner;
};
const std::vector<Nesting> Nestings{
    // No cube list while the department itself is being upgraded.
    {"DeptUpgradeView", "cube_info_obj", "cube_content"},
    // While add-ons are sold, the requirement of the next level is not shown.
    {"OfficeUpgradeView", "upgrade_obj", "requirement"},
    {"CubeUpgradeView", "upgrade_obj", "requirement"},
};

}  // namespace

CONTENT_RULE(RoomPanelsKeepTheirNesting) {
    for (const Nesting& nesting : Nestings) {
        Assets::Load<Template>("Views/" + nesting.view)->Inspect([&](SceneObject& view) {
            const Ref<SceneObject> outer = view.FindDescendant(nesting.outer);
            check.At(nesting.view)
                .Require(outer && outer->FindDescendant(nesting.inner), "{} must lie inside {}", nesting.inner,
                         nesting.outer);
        });
    }
}

CONTENT_RULE(RoomPanelsStackUp) {
    const auto views = FromJson<UITableConfig>(Assets::LoadResource<TextAsset>("UITable")->text).Infos;
    std::pair topBelow(0, 0);
    for (const auto& layer : Layers) {
        auto top = topBelow;
        for (const std::string& name : layer) {
            const auto row = std::ranges::find(views, name, &UITableInfo::UIName);
            if (!check.At(name).Require(row != views.end(), "is not declared")) continue;
            const std::pair order(row->LayerCategory, row->OrderLayer);
            check.At(name).Require(row->Modal, "must be modal");
            check.At(name).Require(order > topBelow, "must lie over the room panels that open it");
            top = std::max(top, order);
        }
        topBelow = top;
    }
}

CONTENT_RULE(RoomPanelsHaveTheirButtons) {
    for (const auto& [name, ownButtons] : PanelButtons) {
        Assets::Load<Template>("Views/" + name)->Inspect([&](SceneObject& view) {
            const auto buttons = view.GetComponentsInChildren<Button>(Include::Inactive);
            for (const auto& names : {OfferButtons, ownButtons}) {
                for (const std::string& wanted : names) {
                    const auto count = std::ranges::count(buttons, wanted, [](auto& b) { return b->Node().Name(); });
                    check.At(name).Require(count == 1, "has {} buttons named {}", count, wanted);
                }
            }
            const auto marks = view.GetComponentsInChildren<MilestoneMark>(Include::Inactive).size();
            check.At(name).Require(marks == 0 || marks == RoomData::Milestones.size(), "has {} milestones", marks);
        });
    }
}

CONTENT_RULE(RoomPanelsCanShowEveryRoom) {
    for (const auto& [id, room] : check.Table<RoomDataTable>(RoomDataTable::TableName).RoomInfos) {
        const auto row = check.At(fmt::format("content/world/rooms.json, room {}", id));
        row.Text(static_cast<int>(room.SectorType));
        // Its panel has no requirement line, and a cube's row has none either.
        if (room.RoomType == RoomType::Season || room.RoomType == RoomType::Cube) {
            row.Require(room.RoomRequire.size() <= 1 && room.TechRequire.size() <= 1,
                        "nothing would tell the player what its upgrades require");
        }
    }
}

}  // namespace tools
