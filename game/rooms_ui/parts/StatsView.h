// The statistics of the whole business, and a row for each sector whose figures have been researched.
#pragma once

#include "game/rooms_ui/parts/PanelPart.h"
#include "game/world/WorldTypes.h"

namespace game {

class SimWorldData;

// Staff, efficiency, income (for a department: places taken) and salary.
class RoomStatsView : public PanelPart {
public:
    void Show(const SimWorldData& world, SectorType sector);

private:
    Ref<Text> _prop1Txt, _prop2Txt, _prop3Txt, _prop4Txt;
    DESCRIBE(RoomStatsView, (), _prop1Txt, _prop2Txt, _prop3Txt, _prop4Txt)
};

class StatsView : public PanelPart {
public:
    // It is filled now, and again whenever its tab comes back.
    void SetData(const SimWorldData& world);

private:
    void OnEnable() override { InitView(); }
    void Update() override;
    void InitView();
    void RefreshRows(bool onlyLive);

    Ref<Text> _totalIncomeTxt, _totalSalary, _otherSalary, _sectorTxt;
    Ref<SceneObject> _noViewPanel;
    Ref<RoomStatsView> _marketView, _pharmacyView, _salonView, _clinicView, _backerView, _trainingView, _receptionView,
        _cleanView, _backerCenterView, _trainingCenterView;
    DESCRIBE(StatsView, (), _totalIncomeTxt, _totalSalary, _otherSalary, _sectorTxt, _noViewPanel, _marketView,
             _pharmacyView, _salonView, _clinicView, _backerView, _trainingView, _receptionView, _cleanView,
             _backerCenterView, _trainingCenterView)

    Ref<const SimWorldData> _simWorldData;
    float _timer = 0;
};

}  // namespace game
