/*
 * Finds saved room records by id and refuses a second record for the same id.
 */
#include "game/world/RoomModel.h"

#include <algorithm>

namespace game {

void RoomModel::AddInfo(std::shared_ptr<RoomModelInfo> info) {
    if (Contain(info->ID)) throw Error("The room {} has two records", info->ID);
    RoomModelInfos.push_back(std::move(info));
}

std::shared_ptr<RoomModelInfo> RoomModel::GetInfo(int id) const {
    const auto found = std::ranges::find(RoomModelInfos, id, &RoomModelInfo::ID);
    return found == RoomModelInfos.end() ? nullptr : *found;
}

void RoomModel::OnAfterDeserialize() {
    // Emptying the list first lets AddInfo check each record against those already kept, not
    // against itself.
    for (auto& info : std::exchange(RoomModelInfos, {})) {
        if (info) AddInfo(std::move(info));
    }
}

}  // namespace game
