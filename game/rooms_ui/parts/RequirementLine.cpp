/*
 * Collects what a room lacks, shows the first lack by priority and keeps the room and technology
 * needs for the jump button.
 */
#include "game/rooms_ui/parts/RequirementLine.h"

#include "game/staff/technology/TechnologyTree.h"
#include "game/world/SimWorldConst.h"
#include "game/world/SimWorldData.h"

namespace game {

bool RequirementLine::Show(const RoomData& room) {
    // Stars matter only for building: from level 1 on they count as 0 and the other needs come
    // forward.
    const int stars = room.GetLevel() == 0 ? room.GetStarRequire() : 0;
    const RoomRequire other = room.GetRoomRequire().value_or(RoomRequire());
    const RoomRequire tech = room.GetTechRequire().value_or(RoomRequire());
    // Stored before the early return, so Missing() follows the latest room even when the line is
    // hidden.
    _missing = {other.requireId, other.level, tech.requireId, tech.level};

    const bool shown = !room.IsUpgrading() && (stars > 0 || other.requireId > 0 || tech.requireId > 0);
    Node().SetActive(shown);
    if (!shown) return false;

    // The button can lead to a room or a technology, but there is nowhere to jump for stars.
    _solveBtn->SetActive(stars == 0);
    if (stars > 0) {
        _requireTxt->SetText(GetText(SimWorldConst::StrRequireStar, stars));
    } else if (other.requireId > 0) {
        const int name = room.World().GetRoomName(other.requireId);
        _requireTxt->SetText(GetText(SimWorldConst::StrRequireRoom, GetText(name), other.level));
    } else {
        const int name = Module<TechnologyTree>()->GetTechnologyName(tech.requireId);
        _requireTxt->SetText(GetText(SimWorldConst::StrRequireTech, GetText(name), tech.level));
    }
    return true;
}

}  // namespace game
