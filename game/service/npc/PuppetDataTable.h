// The cast: which characters there are, what they look like and how they can be animated.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/tables/IDataTable.h"
#include "game/Namespace.h"

namespace game {

// Tables carry these as numbers: never renumber.
enum class PuppetType : std::uint8_t {
    Customer = 1,
    Pet,
    Receptionist,
    CleaningStaff,
    Backer,
    Trainer,
    Employee,
    Boss,
    Season1,
    Season2,
    Leo,
    Fish,
};

struct PuppetInfo {
    int PuppetID = 0;
    PuppetType Category = PuppetType::Customer;
    // A person's gender; for a pet, 1 is a cat and 2 a dog.
    int Genders = 0;
    std::string Avatar;
    std::string TemplatePath;
    // Names of PuppetAnimationInfo rows; the first is the default.
    std::vector<std::string> Animators;
    DESCRIBE(PuppetInfo, (), PuppetID, Category, Genders, Avatar, TemplatePath, Animators)
};

struct PuppetDataTable : DataTable<PuppetInfo> {
    static constexpr char TableName[] = "PuppetConfig";

    std::vector<PuppetInfo> PuppetInfos;
    DESCRIBE(PuppetDataTable, (), PuppetInfos)
};

struct PuppetAnimationInfo {
    std::string AnimatorName;
    std::string AssetPath;
    DESCRIBE(PuppetAnimationInfo, (), AnimatorName, AssetPath)
};

struct PuppetAnimationDataTable : DataTable<PuppetAnimationInfo> {
    static constexpr char TableName[] = "PuppetAnimationConfig";

    std::vector<PuppetAnimationInfo> PuppetAnimationInfos;
    DESCRIBE(PuppetAnimationDataTable, (), PuppetAnimationInfos)
};

}  // namespace game
