// What the NPC layer takes for granted about characters, employees and their animation sets.
#include "game/service/npc/PuppetDataTable.h"
#include "game/staff/employees/EmployeeDataTable.h"
#include "game/world/SimWorldConst.h"
#include "platform/assets/Element.h"
#include "platform/assets/Sprite.h"
#include "platform/scene/Template.h"
#include "tools/content/ContentCheck.h"

namespace game {
namespace {

using tools::ContentCheck;

// Higher ids ask for a random character of a kind.
constexpr int LastPuppetId = 400;
// Ids of puppets that must exist as pets; at least one of them must be a dog.
constexpr std::array FirstPets{6, 67};
// For a pet, the Genders column holds its kind, by these two numbers.
constexpr int Cat = 1;
constexpr int Dog = 2;
// Every employee look needs work wear for each of these sectors.
constexpr std::array Offices{SectorType::Market, SectorType::Pharmacy,      SectorType::Salon,
                             SectorType::Clinic, SectorType::BackerBooking, SectorType::TrainingBooking};

// Searches the whole tree, the given element included. An element without a name counts as "".
bool HasNode(const Element& element, std::string_view name) {
    return element.GetOr<std::string>("name", "") == name ||
           std::ranges::any_of(element.children, [name](const Element& child) { return HasNode(child, name); });
}

// The nodes are looked up only once the address itself has passed. With an empty list, the address
// is all that is checked.
void CheckModel(const ContentCheck::Place& row, const std::string& address, std::initializer_list<const char*> nodes) {
    if (!row.Address<Template>(address)) return;
    for (const char* node : nodes)
        row.Require(HasNode(Assets::Load<Template>(address)->Declaration(), node), "{} has no node {}", address, node);
}

const auto& AnimationSets(ContentCheck& check) {
    return check.Table<PuppetAnimationDataTable>(PuppetAnimationDataTable::TableName).PuppetAnimationInfos;
}

void CheckAnimators(ContentCheck& check, const ContentCheck::Place& row, const std::vector<std::string>& names) {
    row.Require(!names.empty(), "names no animation set");
    for (const std::string& name : names) {
        // Counting catches both a name that no set has and one that several sets share.
        row.Require(std::ranges::count(AnimationSets(check), name, &PuppetAnimationInfo::AnimatorName) == 1,
                    "there is not just one animation set {}", name);
    }
}

// Models of these categories need no "p_spine" node; those of all other puppets do.
bool IsAnimal(PuppetType type) {
    return type == PuppetType::Pet || type == PuppetType::Leo || type == PuppetType::Fish;
}

}  // namespace

// Works in three steps: the assets of the animation sets, then each puppet by itself, then the
// puppets that must be there whatever else the table holds. The last step looks at the table as a
// whole, so an empty table fails it as well.
CONTENT_RULE(Puppets) {
    for (const PuppetAnimationInfo& set : AnimationSets(check))
        check.Row(PuppetAnimationDataTable::TableName, set.AnimatorName).Address(set.AssetPath);

    const auto& puppets = check.Table<PuppetDataTable>(PuppetDataTable::TableName).PuppetInfos;
    for (const PuppetInfo& puppet : puppets) {
        const auto row = check.Row(PuppetDataTable::TableName, puppet.PuppetID);
        row.Require(puppet.PuppetID >= 1 && puppet.PuppetID <= LastPuppetId, "ids run from 1 to {}", LastPuppetId);
        // The count includes the puppet itself, so 1 means unique, and a shared id is reported for
        // each row that has it.
        row.Require(std::ranges::count(puppets, puppet.PuppetID, &PuppetInfo::PuppetID) == 1, "the id is used twice");
        row.Require(puppet.Category != PuppetType::Pet || puppet.Genders == Cat || puppet.Genders == Dog,
                    "a pet is a cat or a dog");
        row.Address<Sprite>(puppet.Avatar);
        IsAnimal(puppet.Category) ? CheckModel(row, puppet.TemplatePath, {})
                                  : CheckModel(row, puppet.TemplatePath, {"p_spine"});
        CheckAnimators(check, row, puppet.Animators);
    }

    // There is no row to point at when a puppet is missing, so the place is described in words, as
    // in "of the first pet 6".
    const auto require = [&](std::string_view what, auto fits) {
        check.Row(PuppetDataTable::TableName, what).Require(std::ranges::any_of(puppets, fits), "is missing");
    };
    for (const int id : FirstPets) {
        require(fmt::format("of the first pet {}", id),
                [id](const PuppetInfo& puppet) { return puppet.PuppetID == id && puppet.Category == PuppetType::Pet; });
    }
    // The loop above has made sure that the first pets are pets, so only the kind is left to
    // check; one dog among them is enough.
    require("of a dog among the first pets", [](const PuppetInfo& puppet) {
        return std::ranges::count(FirstPets, puppet.PuppetID) > 0 && puppet.Genders == Dog;
    });
    require("of the boss", [](const PuppetInfo& puppet) {
        return puppet.PuppetID == SimWorldConst::BossId && puppet.Category == PuppetType::Boss;
    });
    // These are drawn at random.
    for (const PuppetType type : {PuppetType::Customer, PuppetType::Leo, PuppetType::Fish}) {
        require(fmt::format("of category {}", static_cast<int>(type)),
                [type](const PuppetInfo& puppet) { return puppet.Category == type; });
    }
}

// Checks the wardrobe first and then crosses every look with every office: a look passes only if
// its gender and skin colour have work wear in each sector. A new look with a new skin colour thus
// needs wardrobe entries for all the offices.
CONTENT_RULE(EmployeeLooks) {
    const auto& wardrobe = check.Table<EmployeeWorkWearDataTable>(EmployeeWorkWearDataTable::TableName);
    for (const auto& [id, wear] : wardrobe.EmployeeWorkWearInfos) {
        const auto row = check.Row(EmployeeWorkWearDataTable::TableName, id);
        CheckModel(row, wear.AssetPath, {"p_spine", "p_head"});
        row.Address<Sprite>(wear.BodyIcon);
        CheckAnimators(check, row, wear.Animation);
    }

    const auto& looks = check.Table<EmployeeDataTable>(EmployeeDataTable::TableName).EmployeeInfos;
    for (const auto& [id, look] : looks) {
        const auto row = check.Row(EmployeeDataTable::TableName, id);
        // Distinct ids that lie between 1 and their count can leave no gap: with three looks, ids
        // 1, 2 and 4 fail at 4.
        row.Require(id >= 1 && id <= std::ssize(looks), "ids must run from 1 without a gap");
        row.Address<Template>(look.AssetPath);
        row.Address<Sprite>(look.Avatar);
        for (const SectorType office : Offices) {
            row.Require(wardrobe.GetWorkWearInfo(office, look.Genders, look.SkinColor) != nullptr,
                        "has no work wear for sector {}", static_cast<int>(office));
        }
    }
}

}  // namespace game
