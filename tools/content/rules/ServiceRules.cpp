// What the service strategies rely on in the rooms that they run.
#include <algorithm>
#include <map>

#include "game/service/npc/PuppetDataTable.h"
#include "game/world/RoomDataTable.h"
#include "game/world/SimWorldConst.h"
#include "tools/content/ContentCheck.h"
#include "tools/content/FloorPlan.h"

namespace game {
namespace {

constexpr int TrainingPatterns = 4;

// The rooms that come with staff of their own, and the category of that staff.
const std::map<SectorType, PuppetType> OwnStaff{
    {SectorType::ReceptionCube, PuppetType::Receptionist},
    {SectorType::CleaningCube, PuppetType::CleaningStaff},
    {SectorType::BackerCube, PuppetType::Backer},
    {SectorType::TrainingCube, PuppetType::Trainer},
    {SectorType::Leo, PuppetType::Season1},
    {SectorType::Fish, PuppetType::Season2},
};

}  // namespace

CONTENT_RULE(RoomsCanServe) {
    const auto& puppets = check.Table<PuppetDataTable>(PuppetDataTable::TableName).PuppetInfos;
    // No room can grow beyond the places of its lot.
    const auto plan = tools::FloorPlan::Survey(Assets::GetCatalog());
    for (const auto& [id, room] : check.Table<RoomDataTable>(RoomDataTable::TableName).RoomInfos) {
        const auto place = check.At(fmt::format("content/world/rooms.json, room {}", id));
        if (const auto staff = OwnStaff.find(room.SectorType); staff != OwnStaff.end()) {
            const auto puppet = std::ranges::find(puppets, room.PuppetId, &PuppetInfo::PuppetID);
            place.Require(puppet != puppets.end() && puppet->Category == staff->second,
                          "its staff must be a puppet of category {}", static_cast<int>(staff->second));
        }

        // A shop keeps one of its spots free. Elsewhere no capacity means no cage, no group, or trash left for ever.
        const bool isShop = room.SectorType == SectorType::Market || room.SectorType == SectorType::Pharmacy;
        const int least = isShop ? 2 : 1;
        for (const int capacity : room.Capacity) place.Require(capacity >= least, "must hold at least {}", least);

        if (room.SectorType != SectorType::TrainingCube) continue;
        place.Require(RoomNumber(id) >= 1 && RoomNumber(id) <= TrainingPatterns, "has no training pattern");
        const tools::FloorPlan::Lot* lot = plan.FindLot(id);
        place.Require(lot && lot->capacity >= 1 && lot->capacity <= SimWorldConst::MaxTrainSpot,
                      "its lot must have 1 to {} places", SimWorldConst::MaxTrainSpot);
    }
}

}  // namespace game
