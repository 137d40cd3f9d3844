#include "game/staff/technology/TechnologyTree.h"

#include "framework/tables/DataTableManager.h"
#include "game/shell/player/Player.h"

namespace game {

void TechnologyTree::Init() {
    _table = &Table<TechnologyDataTable>(TechnologyDataTable::TableName);
    _technologyModel = LoadRecord<TechnologyModel>();
    _incubatorModel = LoadRecord<TechnologyIncubatorModel>();
}

int TechnologyTree::IncubatorCount() const { return static_cast<int>(_incubatorModel->IncubatorInfos.size()); }

int TechnologyTree::IdleIncubatorCount() const {
    return static_cast<int>(std::ranges::count(_incubatorModel->IncubatorInfos, 0, &TechnologyIncubatorInfo::Target));
}

int TechnologyTree::GetTechnologyLevel(int techId) const {
    const TechnologyInfo* info = Find(techId);
    return info ? std::clamp(_technologyModel->GetLevel(techId), 0, info->MaxLevel) : 0;
}

bool TechnologyTree::IsTechnologyActive(int techId, int level) const {
    return Find(techId) && GetTechnologyLevel(techId) >= level;
}

bool TechnologyTree::CanUp(int techId) const {
    const TechnologyInfo* info = Find(techId);
    if (!info) return false;
    if (GetTechnologyLevel(techId) > 0) return true;
    return (info->Condition == 0 || GetTechnologyLevel(info->Condition) > 0) && Module<Player>()->Star() >= info->Star;
}

int TechnologyTree::GetTechnologyValue(int techId) const {
    const TechnologyInfo* info = Find(techId);
    return info ? info->AddonValue.at(GetTechnologyLevel(techId)) : 0;
}

int TechnologyTree::GetTechnologyName(int techId) const {
    const TechnologyInfo* info = Find(techId);
    return info ? info->Name : -1;
}

}  // namespace game
