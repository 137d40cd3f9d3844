#include "tools/playtest/BuiltWorld.h"

#include "framework/tables/DataTableManager.h"
#include "game/goals/guide/GuideData.h"
#include "game/goals/seasons/SeasonDataTable.h"
#include "game/goals/seasons/SeasonModel.h"
#include "game/shell/player/Player.h"
#include "game/staff/employees/EmployeeDataTable.h"
#include "game/staff/employees/EmployeeManager.h"
#include "game/staff/technology/TechnologyDataTable.h"
#include "game/staff/technology/TechnologyModel.h"
#include "game/world/SimWorld.h"
#include "tools/playtest/Guides.h"
#include "tools/playtest/Playtest.h"

namespace playtest {
namespace {

using namespace game;

constexpr int Wage = 20;

RoomModelInfo Built(const RoomInfo& room, int level) {
    RoomModelInfo saved{.ID = room.ID, .Level = std::min(level, room.MaxLevel)};
    if (saved.Level == 0 || room.AddonGroup.empty()) return saved;
    const SimWorldData& world = Module<SimWorld>()->Data();
    for (const int addon : world.AddonGroupTable().GetInfo(room.AddonGroup[saved.Level - 1])->Addons)
        saved.AddonLevels.push_back(static_cast<int>(world.AddonTable().GetInfo(addon)->Value.size()));
    return saved;
}

EmployeeModelInfo Employee(std::uint32_t serial, int roomId) {
    const auto& looks = Table<EmployeeDataTable>(EmployeeDataTable::TableName).EmployeeInfos;
    const int look = static_cast<int>(serial % looks.size()) + 1;
    const int name = Module<EmployeeManager>()->RandomNpcName(looks.at(look).Genders);
    return {.Serial = serial, .Quality = 1, .EmployeeID = look, .RoomID = roomId, .Name = name, .Cost = Wage};
}

}  // namespace

void BuiltWorld::Enter(Playtest& game) const {
    game.RequireRunning();
    const SeasonInfo* running = Table<SeasonDataTable>(SeasonDataTable::TableName).GetInfo(season);
    std::vector<std::shared_ptr<RoomModelInfo>> rooms;
    std::vector<std::shared_ptr<EmployeeModelInfo>> employees;
    for (const auto& data : Module<SimWorld>()->Data().GetRoomDatas()) {
        const RoomInfo& room = data->Info();
        const bool atTop = room.RoomType == RoomType::Dept || room.RoomType == RoomType::Vault;
        const bool closed = room.RoomType == RoomType::Season && (!running || running->RoomId != room.ID);
        rooms.push_back(std::make_shared<RoomModelInfo>(Built(room, closed ? 0 : atTop ? room.MaxLevel : level)));
        if (room.RoomType != RoomType::Office) continue;
        rooms.back()->employee = static_cast<std::uint32_t>(employees.size() + 1);
        employees.push_back(std::make_shared<EmployeeModelInfo>(Employee(rooms.back()->employee, room.ID)));
    }

    game.EditSave<RoomModel>([rooms](RoomModel& model) { model.RoomModelInfos = rooms; });
    game.EditSave<EmployeeModel>([employees](EmployeeModel& model) {
        model.EmployeeModelInfos = employees;
        model.Serial = static_cast<std::uint32_t>(employees.size());
    });
    game.EditSave<GuideData>(SkipGuides);
    if (researched) {
        // Read now: the save is edited while the game is down, without its tables.
        std::vector<std::pair<int, int>> tops;
        for (const auto& [id, tech] : Table<TechnologyDataTable>(TechnologyDataTable::TableName).TechnologyInfos)
            tops.emplace_back(id, tech.MaxLevel);
        game.EditSave<TechnologyModel>([tops](TechnologyModel& model) {
            for (const auto& [id, level] : tops) model.UpgradeTechnology(id, level);
        });
    }
    if (running) {
        game.EditSave<SeasonModel>(
            [id = season, end = TimeUtil::GetTimeStamp() + TimeUtil::OneDaySecond](SeasonModel& model) {
                model.SeasonModelInfos = {std::make_shared<SeasonModelInfo>(SeasonModelInfo{.ID = id, .EndTime = end})};
            });
    }
    game.Restart();
    Module<Player>()->EarnItem(ItemType::Cash, Module<Player>()->CashCapacity());
}

}  // namespace playtest
