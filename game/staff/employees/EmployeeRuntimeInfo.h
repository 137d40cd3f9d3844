// An employee as screens and other features see them: a snapshot of the record with its pictures and texts looked up.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/world/AddonType.h"
#include "game/world/WorldTypes.h"

namespace game {

// Of employees and of their add-ons. Tables and records hold it as a plain number.
namespace QualityType {
inline constexpr int Common = 1;
inline constexpr int Rare = 2;
inline constexpr int Epic = 3;
}  // namespace QualityType

struct EmployeeAddonRuntimeInfo {
    int AddonId = 0;
    int Quality = 0;
    std::string Icon;
    int Name = 0;
    game::AddonType AddonType = game::AddonType::Null;
    // Ready to be shown: "+12%".
    std::string Value;
    int Description = 0;
};

struct EmployeeRuntimeInfo {
    std::uint32_t Serial = 0;
    int Quality = 0;
    int Name = 0;
    int Cost = 0;
    std::string Avatar;
    std::string BodyImage;
    // These three are 0 for one who works nowhere.
    int RoomId = 0;
    SectorType Sector = SectorType::Null;
    int RoomName = 0;
    std::vector<EmployeeAddonRuntimeInfo> Addons;
};

}  // namespace game
