// What research and skills, and their screens, rely on.
#include "game/staff/skills/SkillDataTable.h"
#include "game/staff/skills/SkillSelectView.h"
#include "game/staff/technology/TechnologyTreeView.h"
#include "game/world/SimWorldConst.h"
#include "game/world/SimWorldDataTable.h"
#include "tools/content/ContentCheck.h"

namespace tools {
namespace {

using namespace game;

// Checks the technology and skill tables for themselves, then against the ids that code uses and
// the views that show them. Technologies tests each row and its links to earlier rows, and
// TechnologiesThatCodeNames starts from the ids and asks for their rows. TechnologyTreeLayout and
// the end of Skills load a view template and look in it for each row's counterpart. Skills also
// reads the technology table, because research enlarges the pool that skills are paid from.
constexpr const char* Techs = TechnologyDataTable::TableName;
constexpr const char* Skills = SkillDataTable::TableName;

const auto& TechRows(ContentCheck& check) { return check.Table<TechnologyDataTable>(Techs).TechnologyInfos; }

// VaultCapacityAddRatio passes whatever property it maps to; any other type that maps to Capacity
// counts.
bool AddsPlaces(AddonType type) {
    return SimWorldConst::RoomAddonProperty(type) == RoomPropertyType::Capacity &&
           type != AddonType::VaultCapacityAddRatio;
}

// A kind without a case here may have any sector. A new kind that works only on some sectors needs
// its own case, or its rows pass unchecked.
bool CanTarget(SkillType type, SectorType sector) {
    switch (type) {
        case SkillType::AddCustomer: return std::ranges::count(SimWorldConst::OfficeSectorList, sector) > 0;
        case SkillType::FinishCleanBacker: return sector == SectorType::BackerCenter;
        case SkillType::FinishTraining: return sector == SectorType::TrainingCenter;
        default: return true;
    }
}

CONTENT_RULE(Technologies) {
    // Holds 0 from the start, which stands for no Parent or no Condition. The first row can
    // therefore have nothing but 0 in both.
    std::set<int> earlier{0};
    for (const auto& [id, tech] : TechRows(check)) {
        const auto row = check.Row(Techs, id);
        row.Text(tech.Name);
        row.Text(tech.Description);
        row.Address<Sprite>(tech.Icon);
        for (const char* shape : {"mainNode", "leafNode"})
            row.Address<Sprite>(TechIconView::BackgroundAddress(shape, tech.BgIndex));
        row.Require(
            tech.MaxLevel > 0 && std::ssize(tech.Cost) == tech.MaxLevel && std::ssize(tech.TimeSpent) == tech.MaxLevel,
            "Cost and TimeSpent need MaxLevel entries");
        // The extra entry is for level 0, before any research: a MaxLevel of 3 takes 3 costs and
        // times, but 4 values and 4 gem entries.
        row.Require(std::ssize(tech.AddonValue) == tech.MaxLevel + 1 && std::ssize(tech.GainGems) == tech.MaxLevel + 1,
                    "AddonValue and GainGems need one entry more than MaxLevel");
        // So there is no circle, and the first row is a main node that is always shown.
        row.Require(earlier.contains(tech.Parent) && earlier.contains(tech.Condition),
                    "its Parent and Condition must be earlier rows");
        row.Require(!AddsPlaces(tech.AddonType), "the rooms have no places for capacity from research");
        // Added only after the row's own check, so a row that names itself as Parent or Condition
        // fails.
        earlier.insert(id);
    }
}

CONTENT_RULE(TechnologiesThatCodeNames) {
    const auto& techs = TechRows(check);
    // With valueOnly the row must also have the add-on type Null. The other ids may give an
    // add-on.
    const auto require = [&](int id, bool valueOnly) {
        const auto row = check.Row(Techs, id);
        // The lookup below needs the row, so a missing one is reported once and the rest is left
        // out.
        if (!row.Key(techs, id, "technology")) return;
        const TechnologyInfo& tech = techs.at(id);
        row.Require(std::ranges::count(tech.Cost, 0) == 0, "a free level would not be announced");
        row.Require(!valueOnly || tech.AddonType == AddonType::Null, "must give no add-on");
        // The highest entry decides: 99 passes and 100 does not.
        row.Require(id != TechnologyId::ResearchDiscount || std::ranges::max(tech.AddonValue) < 100,
                    "the discount must stay below 100");
    };
    using namespace TechnologyId;
    for (const int id : {ExtraCandidates, RecruitingMinutes, ResearchDiscount, GiftCells, SkillPoints})
        require(id, true);
    const SimWorldInfo& world = check.Table<SimWorldDataTable>("SimWorld").WorldInfo;
    // These ids come from the world's own table, so the check follows when they are changed there.
    for (const int id : {world.ReceptionStatsPreTech, world.CleanStatsPreTech, world.CleanTargetPreTech,
                         world.SalonStatsPreTech, world.ClinicStatsPreTech, world.MarketStatsPreTech,
                         world.PharmacyStatsPreTech, world.BackerStatsPreTech, world.TrainingStatsPreTech})
        require(id, false);
    // The branch roots and the early nodes that rooms, missions and later nodes wait for.
    for (const int id : {100, 101, 108, 200, 300, 400, 500, 600, 700}) require(id, false);
}

CONTENT_RULE(TechnologyTreeLayout) {
    Assets::Load<Template>("Views/TechnologyTreeView")->Inspect([&](SceneObject& view) {
        for (const auto& [id, tech] : TechRows(check)) {
            for (const char* root : {"tech_root", "line_root"}) {
                // A technology needs an object under both roots, named by its id in plain digits:
                // 101 looks for "101" twice.
                check.Row(Techs, id).Require(static_cast<bool>(view.FindDescendant(root)->Find(std::to_string(id))),
                                             "the view's {} has nothing of that name", root);
            }
        }
    });
}

CONTENT_RULE(Skills) {
    const SkillPointInfo& points = check.Table<SkillPointDataTable>(SkillPointDataTable::TableName).SkillPointInfo;
    check.At(SkillPointDataTable::TableName).Require(points.SkillPoint > 0 && points.CD > 0, "has an empty pool");
    // The pool with its research at the highest level, as the last AddonValue belongs to MaxLevel.
    // With 10 points and a last value of 5, a skill may cost up to 15.
    const int topPoints = points.SkillPoint + TechRows(check).at(TechnologyId::SkillPoints).AddonValue.back();

    const auto& skills = check.Table<SkillDataTable>(Skills).SkillInfos;
    for (const auto& [id, skill] : skills) {
        const auto row = check.Row(Skills, id);
        row.Text(skill.Description);
        row.Address<Sprite>(skill.Icon);
        row.Require(skill.MaxLevel > 0 && std::ssize(skill.UpCost) == skill.MaxLevel, "UpCost needs MaxLevel entries");
        row.Require(skill.Cost <= topPoints, "costs more than the largest pool holds");
        // Without this, an empty list would pass, since the loop below would have nothing to test.
        row.Require(!skill.ValidSectors.empty(), "can be cast nowhere");
        for (const SectorType sector : skill.ValidSectors)
            row.Require(CanTarget(skill.SkillType, sector), "its kind does nothing to {}", EnumName(sector));

        for (int level = 1; level <= skill.MaxLevel; ++level) {
            // Builds the skill at this level and asks it for its effect, so the numbers tested are
            // the ones the skill object itself works out.
            const SkillData effect = SkillObject{skill, {id, level}}.Effect();
            const bool counted = effect.amount > 0, timed = effect.duration > 0;
            row.Require(effect.value > 0, "level {} has no value", level);
            // Exactly one of the two must be above zero: an amount of 5 with no duration passes,
            // while both or neither fail.
            if (skill.SkillType == SkillType::AddRevenue || skill.SkillType == SkillType::SubServeTime)
                row.Require(counted != timed, "level {} needs either an amount or a duration", level);
            if (skill.SkillType == SkillType::AddSpeed) row.Require(timed, "level {} needs a duration", level);
        }
    }

    Assets::Load<Template>("Views/SkillSelectView")->Inspect([&](SceneObject& view) {
        std::set<int> items;
        // Inactive items count too, so one that is hidden in the template is still found.
        for (const auto& item : view.GetComponentsInChildren<SkillItemView>(Include::Inactive)) {
            check.At("SkillSelectView").Key(skills, item->SkillId(), "skill");
            // Collected so that the match is tested both ways: each item must have a skill, and
            // below each skill must have an item.
            items.insert(item->SkillId());
        }
        // A second limit on the cost besides the pool: the detail view must have at least one mark
        // for each point.
        const int marks = view.GetComponentInChildren<SkillDetailView>(Include::Inactive)->CostMarks();
        for (const auto& [id, skill] : skills) {
            check.Require(items.contains(id), Skills, id, "the selection has no item for it");
            check.Require(skill.Cost <= marks, Skills, id, "the selection has too few marks for its cost");
        }
    });
}

}  // namespace
}  // namespace tools
