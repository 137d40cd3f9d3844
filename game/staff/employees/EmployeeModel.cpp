/*
 * Keeps the hired employees in one list, searched by serial from the front, where each record
 * added is first checked against the serials already there.
 */
#include "game/staff/employees/EmployeeModel.h"

#include <algorithm>

namespace game {

void EmployeeModel::AddInfo(std::shared_ptr<EmployeeModelInfo> info) {
    if (Contain(info->Serial)) throw Error("The employee {} has two records", info->Serial);
    EmployeeModelInfos.push_back(std::move(info));
}

void EmployeeModel::RemoveInfo(std::uint32_t serial) {
    std::erase_if(EmployeeModelInfos, [serial](const auto& info) { return info->Serial == serial; });
}

std::shared_ptr<EmployeeModelInfo> EmployeeModel::GetInfo(std::uint32_t serial) const {
    const auto found = std::ranges::find(EmployeeModelInfos, serial, &EmployeeModelInfo::Serial);
    return found == EmployeeModelInfos.end() ? nullptr : *found;
}

void EmployeeModel::OnAfterDeserialize() {
    // The list is emptied first, so that every loaded record passes AddInfo's duplicate check.
    // Null entries are dropped and the order stays.
    for (auto& info : std::exchange(EmployeeModelInfos, {})) {
        if (info) AddInfo(std::move(info));
    }
}

}  // namespace game
