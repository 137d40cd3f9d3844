/*
 * Checks each gallery pet by itself and against the puppet of the same id, then the table as a
 * whole. The first pass collects the ids that the second needs to look for the first cat and the
 * first dog. The second pass also makes sure that every bonus belongs to exactly one pet.
 */
#include <set>

#include "game/goals/gallery/GalleryDataModel.h"
#include "game/goals/gallery/GalleryDataTable.h"
#include "game/service/npc/PuppetDataTable.h"
#include "tools/content/ContentCheck.h"

using namespace game;

namespace {

// A mission leads from one level to the next, so lists by level have one entry more: a MaxLevel of
// 5 means 5 missions and 6 levels.
constexpr std::size_t Missions = GalleryInfo::MaxLevel;
constexpr std::size_t Levels = Missions + 1;

// The training desk reports no pets: its cubes do, and they take only dogs.
bool ReportsPet(SectorType sector, bool isDog) {
    // Relies on the order of SectorType: every sector from Market to BackerBooking counts,
    // including one inserted between them.
    return (sector >= SectorType::Market && sector <= SectorType::BackerBooking) ||
           (sector == SectorType::TrainingCube && isDog);
}

}  // namespace

CONTENT_RULE(Gallery) {
    const auto& pets = check.Table<GalleryDataTable>(GalleryDataTable::TableName).GalleryInfos;
    const auto& puppets = check.Table<PuppetDataTable>(PuppetDataTable::TableName).PuppetInfos;
    std::set<int> ids;
    for (const GalleryInfo& pet : pets) {
        const auto row = check.Row(GalleryDataTable::TableName, pet.id);
        // insert fails for an id that is already in the set, so the second row with it is the one
        // reported.
        row.Require(ids.insert(pet.id).second, "appears twice");
        for (const int text : {pet.name, pet.addonDescription}) row.Text(text);
        for (const int text : pet.description) row.Text(text);
        for (const int text : pet.missionDescription) row.Text(text);
        for (const auto* list : {&pet.description, &pet.addonValue, &pet.upgradeCost})
            row.Require(list->size() == Levels, "a list by level needs {} entries", Levels);
        for (const auto size : {pet.missionType.size(), pet.missionTarget.size(), pet.missionDescription.size(),
                                pet.missionReward.size()})
            row.Require(size == Missions, "a list by mission needs {} entries", Missions);

        const auto puppet = std::ranges::find(puppets, pet.id, &PuppetInfo::PuppetID);
        // The missions below read the puppet, so a pet without one is left here.
        if (!row.Require(puppet != puppets.end() && puppet->Category == PuppetType::Pet, "is not a pet puppet"))
            continue;
        constexpr int Dog = 2;
        for (const SectorType sector : pet.missionType)
            row.Require(ReportsPet(sector, puppet->Genders == Dog), "is never served in sector {}",
                        static_cast<int>(sector));
    }

    const auto table = check.At(GalleryDataTable::TableName);
    for (const int id : {GalleryDataModel::FirstCat, GalleryDataModel::FirstDog}) table.Key(ids, id, "pet");
    // Starts at 1, so the value 0 needs no pet. A bonus added behind GachaCDSub is checked only
    // once this bound moves.
    for (int kind = 1; kind <= static_cast<int>(GalleryAddon::GachaCDSub); ++kind) {
        table.Require(std::ranges::count(pets, static_cast<GalleryAddon>(kind), &GalleryInfo::addonType) == 1,
                      "bonus {} needs exactly one pet", kind);
    }
}
