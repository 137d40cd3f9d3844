// The research module. An id that is not in the table gives false, 0 or -1.
#pragma once

#include "game/shell/module/GameModule.h"
#include "game/staff/technology/TechnologyDataTable.h"
#include "game/staff/technology/TechnologyModel.h"

namespace game {

class TechnologyTree : public GameModule {
public:
    int IncubatorCount() const;
    int IdleIncubatorCount() const;

    int GetTechnologyLevel(int techId) const;
    bool IsTechnologyActive(int techId, int level) const;
    // Researched already, or open to it.
    bool CanUp(int techId) const;
    int GetTechnologyValue(int techId) const;
    // A text id.
    int GetTechnologyName(int techId) const;

private:
    void Init() override;
    const TechnologyInfo* Find(int techId) const { return _table->TechnologyInfos.Find(techId); }

    const TechnologyDataTable* _table = nullptr;
    std::shared_ptr<TechnologyModel> _technologyModel;
    std::shared_ptr<TechnologyIncubatorModel> _incubatorModel;
};

}  // namespace game
