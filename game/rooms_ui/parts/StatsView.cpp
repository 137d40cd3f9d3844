/*
 * Fills the business totals and the sector rows from the world's statistics. SetData and OnEnable
 * both lead to InitView, which redraws everything and decides from the researched technologies
 * which rows are visible. Update then repeats a lighter pass about once a second, touching just
 * the visible rows marked live. The totals at the top are left alone by that pass.
 */
#include "game/rooms_ui/parts/StatsView.h"

#include "game/rooms_ui/parts/NumberText.h"
#include "game/staff/employees/EmployeeManager.h"
#include "game/staff/technology/TechnologyTree.h"
#include "game/world/SimWorldData.h"

namespace game {
namespace {

using NumberText::Fixed;

constexpr float RefreshInterval = 1;

// A department's figures are its cubes', but its places are counted where its service runs.
struct Department {
    // Respectively the sector a row asks for, the one whose totals it shows, and the one whose
    // RuntimeCapacity counts as places taken.
    SectorType sector, cubes, service;
};
// Reception sums up ReceptionCube but counts its taken places on Reception itself, whereas
// BackerCenter uses BackerCube for both.
constexpr Department Departments[] = {
    {SectorType::Reception, SectorType::ReceptionCube, SectorType::Reception},
    {SectorType::Cleaning, SectorType::CleaningCube, SectorType::Cleaning},
    {SectorType::BackerCenter, SectorType::BackerCube, SectorType::BackerCube},
    {SectorType::TrainingCenter, SectorType::TrainingCube, SectorType::TrainingCube},
};

bool IsResearched(int techId) { return Module<TechnologyTree>()->IsTechnologyActive(techId, 1); }

}  // namespace

void RoomStatsView::Show(const SimWorldData& world, SectorType sector) {
    const auto department = std::ranges::find(Departments, sector, &Department::sector);
    // A sector missing from the table, such as Market, is read directly and gets income in its
    // third text.
    const bool isDepartment = department != std::end(Departments);
    const auto total = [&](StatsType stat) {
        return world.GetTotalStat(isDepartment ? department->cubes : sector, stat);
    };

    _prop1Txt->SetText(std::to_string(ToInt(total(StatsType::Employees))));
    _prop2Txt->SetText(Fixed(total(StatsType::Efficiency), 2));
    if (isDepartment) {
        const float taken = world.GetTotalStat(department->service, StatsType::RuntimeCapacity);
        // With 3 places taken out of 8 this reads 3/8. The two numbers may come from different
        // sectors.
        _prop3Txt->SetText(Fixed(taken, 0) + "/" + Fixed(total(StatsType::Capacity), 0));
    } else {
        _prop3Txt->SetText("+" + StringUtil::ToString(total(StatsType::Income)));
    }
    _prop4Txt->SetText("-" + StringUtil::ToString(total(StatsType::Salary)));
}

void StatsView::SetData(const SimWorldData& world) {
    _simWorldData = &world;
    InitView();
}

void StatsView::Update() {
    _timer += Clock::DeltaTime();
    // The timer keeps growing while there is no data, and starts again at 0 after a refresh.
    if (_timer <= RefreshInterval || !_simWorldData) return;
    _timer = 0;
    RefreshRows(true);
}

void StatsView::InitView() {
    // OnEnable can run before SetData has supplied a world; SetData then calls this again.
    if (!_simWorldData) return;
    const SimWorldData& world = *_simWorldData;
    const float idleSalary = Module<EmployeeManager>()->GetAllUnassignEmployeeSalary();
    _timer = 0;
    _totalIncomeTxt->SetText("+" + Fixed(world.GetTotalStat(StatsType::Income), 0));
    // Unassigned employees are added to the world's salaries: 900 there and 100 idle give -1000
    // here and -100 in the text for the others.
    _totalSalary->SetText("-" + Fixed(world.GetTotalStat(StatsType::Salary) + idleSalary, 0));
    _otherSalary->SetText("-" + Fixed(idleSalary, 0));
    // A sector's number is the text id of its name.
    _sectorTxt->SetText(GetText(static_cast<int>(world.GetProfitableSector())));
    // The full pass has to come before the live ones, since it sets which rows are active and they
    // rely on that.
    RefreshRows(false);

    const SimWorldInfo& info = world.Info();
    const int offices[] = {info.MarketStatsPreTech, info.PharmacyStatsPreTech, info.SalonStatsPreTech,
                           info.ClinicStatsPreTech, info.BackerStatsPreTech,   info.TrainingStatsPreTech};
    // The notice appears while none of these six is researched. Reception and cleaning have no say
    // in it, although they have rows of their own.
    _noViewPanel->SetActive(std::ranges::none_of(offices, IsResearched));
}

void StatsView::RefreshRows(bool onlyLive) {
    const SimWorldInfo& info = _simWorldData->Info();
    // Built anew on each call, so the technology ids come from the current world. A booking row
    // and its center share one technology and therefore appear together.
    const struct {
        RoomStatsView& view;
        SectorType sector;
        int techId;
        bool isLive;
    } rows[] = {
        {*_marketView, SectorType::Market, info.MarketStatsPreTech, false},
        {*_pharmacyView, SectorType::Pharmacy, info.PharmacyStatsPreTech, false},
        {*_salonView, SectorType::Salon, info.SalonStatsPreTech, false},
        {*_clinicView, SectorType::Clinic, info.ClinicStatsPreTech, false},
        {*_backerView, SectorType::BackerBooking, info.BackerStatsPreTech, true},
        {*_backerCenterView, SectorType::BackerCenter, info.BackerStatsPreTech, true},
        {*_trainingView, SectorType::TrainingBooking, info.TrainingStatsPreTech, true},
        {*_trainingCenterView, SectorType::TrainingCenter, info.TrainingStatsPreTech, true},
        {*_receptionView, SectorType::Reception, info.ReceptionStatsPreTech, true},
        {*_cleanView, SectorType::Cleaning, info.CleanStatsPreTech, true},
    };
    for (const auto& row : rows) {
        if (!onlyLive) row.view.Node().SetActive(IsResearched(row.techId));
        // Rows that are not live keep their figures until the next InitView; hidden rows are
        // skipped, which saves adding up statistics nobody sees.
        if (row.view.Node().ActiveSelf() && (row.isLive || !onlyLive)) row.view.Show(*_simWorldData, row.sector);
    }
}

}  // namespace game
