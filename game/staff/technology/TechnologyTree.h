// The research module. Research is paid in cash and runs in a slot by the wall clock, also while the game is closed.
// An id that is not in the table gives false, 0 or -1.
#pragma once

#include <map>
#include <set>

#include "game/shell/module/GameModule.h"
#include "game/staff/technology/TechnologyTreeRuntimeData.h"

namespace game {

class TechnologyTree : public GameModule {
public:
    Task<> Load() override;

    const TechnologyTreeRuntimeData& Data() const { return *_data; }

    int IncubatorCount() const { return static_cast<int>(_incubatorModel->IncubatorInfos.size()); }
    int IdleIncubatorCount() const;
    void AddIncubator();

    int GetTechnologyLevel(int techId) const { return _data->Level(techId); }
    bool IsTechnologyActive(int techId, int level) const;
    // Researched already, or open to it.
    bool CanUp(int techId) const;
    int GetTechnologyValue(int techId) const { return _data->Value(techId); }
    // A text id.
    int GetTechnologyName(int techId) const;

    Task<> ShowTechnologyTree() { return ShowTechnologyUI(0); }
    // Opens the tree with that technology selected, if it can be seen yet.
    Task<> ShowTechnologyUI(int techId, int level = 1);
    // Scrolls the tree, if it is open.
    void FocusTech(int techId);

private:
    void Init() override;
    void Update() override;
    void WarnOfUnknownTechnologies() const;

    Task<> OnResearch(int techId);
    void OnSpeedUpResearch(int techId);
    Task<> OnReduceTime(int techId);
    Task<> OnGotoShop();

    void ResearchComplete();
    void Finish(TechnologyIncubatorInfo& slot);
    void AnnounceAvailability();
    void CalculationTechnologyAddon();
    void OnSlotsChanged();
    void ShowProgress();

    std::shared_ptr<TechnologyModel> _technologyModel;
    std::shared_ptr<TechnologyIncubatorModel> _incubatorModel;
    std::shared_ptr<TechnologyTreeRuntimeData> _data;
    // What the other modules were last told: which technologies are available, and the value of each.
    std::set<int> _available;
    std::map<int, int> _appliedValues;
    bool _loaded = false;
};

}  // namespace game
