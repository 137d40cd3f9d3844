// Opens the employee screens, answers their events and keeps them up to date. It remembers nothing about them: the
// selected employee is whoever the open detail screen shows, so a view that is closed from outside leaves nothing
// behind.
#pragma once

#include "game/shell/module/ModuleBase.h"
#include "game/staff/employees/EmployeeRuntimeInfo.h"

namespace game {

class AddonIncubator;
class EmployeeDataEnquirer;
class EmployeeManager;
class RecruitingOffice;
struct EmployeeAddonDetailViewData;
struct EmployeeDetailViewData;
struct EmployeeViewData;

class EmployeeScreens : public ModuleBase {
public:
    EmployeeScreens(EmployeeManager& roster, const EmployeeDataEnquirer& data, RecruitingOffice& office,
                    AddonIncubator& incubator)
        : _roster(roster), _data(data), _office(office), _incubator(incubator) {}

    Task<> ShowEmployeeView();
    Task<> ShowObtainEmployeeView(std::uint32_t serial);
    Task<> ShowAddonDetailView(std::shared_ptr<EmployeeAddonDetailViewData> addon);
    // Redraws the employee screen and the detail screen, where they are open.
    void Refresh();

private:
    void Awake() override;

    // 0 without a detail screen.
    std::uint32_t SelectedEmployee() const;
    std::shared_ptr<EmployeeViewData> MakeEmployeeViewData() const;
    // Null for one who is not hired.
    std::shared_ptr<EmployeeDetailViewData> MakeDetailViewData(std::uint32_t serial) const;

    void OnHire(int index);
    Task<> OnRefreshEmployee();
    Task<> OnShowEmployeeDetail(std::uint32_t serial);
    Task<> OnShowProperty(EmployeeAddonRuntimeInfo addon);
    void OnUnassign(std::uint32_t serial);
    Task<> OnFire(std::uint32_t serial);
    Task<> OnConfirmFire(std::uint32_t serial);

    Task<> OnShowTrainingAddonView();
    Task<> OnTrainingAddon(int mode);
    void OnFinishTraining();
    void OnIncubationCompleted(std::uint32_t serial);
    Task<> OnShowSelectAddonView();
    Task<> OnChooseAddon(int index);

    EmployeeManager& _roster;
    const EmployeeDataEnquirer& _data;
    RecruitingOffice& _office;
    AddonIncubator& _incubator;
    int _refreshes = 0;
};

}  // namespace game
