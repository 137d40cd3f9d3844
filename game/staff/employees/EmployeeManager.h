// The roster: who is hired, where they work, what they cost and what they bring to a room. It owns the recruiting
// office, the add-on training and their screens. A serial that is not hired gives 0 or nothing.
//
// To give an employee away:
//
//   const auto employee = staff->RecruitEmployee(channel);
//   staff->HireEmployee(employee);
//   co_await staff->ShowObtainEmployeeView(employee);
#pragma once

#include <optional>

#include "game/shell/module/GameModule.h"
#include "game/staff/employees/EmployeeModel.h"
#include "game/staff/employees/EmployeeRuntimeInfo.h"

namespace game {

class AddonIncubator;
class EmployeeDataEnquirer;
class EmployeeScreens;
class RecruitingOffice;
struct EmployeeAddonDetailViewData;
struct TechnologyActiveEvent;

class EmployeeManager : public GameModule {
public:
    EmployeeManager();
    ~EmployeeManager() override;

    Task<> Load() override;

    // Draws an employee with the odds of that row of the table "Recruiting". Nobody is hired and nothing saved.
    std::shared_ptr<EmployeeModelInfo> RecruitEmployee(int channel);
    // Nothing happens for one who is hired already.
    void HireEmployee(std::shared_ptr<EmployeeModelInfo> employee);
    // Lets one go who works nowhere, for the tokens of their quality. A training ends without a refund.
    void FireEmployee(std::uint32_t serial);
    // Records what the room's data has done; it changes no room. Room 0 is none.
    void AssignEmployee(std::uint32_t serial, int roomId);

    std::optional<EmployeeRuntimeInfo> GetEmployeeRuntimeInfo(std::uint32_t serial) const;
    // Both in the order of hiring.
    std::vector<EmployeeRuntimeInfo> GetAssignedEmployees() const { return GetEmployees(true); }
    std::vector<EmployeeRuntimeInfo> GetUnAssignedEmployees() const { return GetEmployees(false); }

    int GetEmployeeId(std::uint32_t serial) const;
    float GetEmployeeSalary(std::uint32_t serial) const;
    std::vector<EmployeeAddonModelInfo> GetEmployeeAddons(std::uint32_t serial) const;
    float GetAllUnassignEmployeeSalary() const;
    // A text id.
    int RandomNpcName(int genders) const;

    Task<> ShowEmployeeView();
    // For one who has just been hired.
    Task<> ShowObtainEmployeeView(std::shared_ptr<EmployeeModelInfo> employee);
    Task<> ShowEmployeeAddonDetailView(std::shared_ptr<EmployeeAddonDetailViewData> addon);

private:
    void Init() override;
    void Update() override;
    void CloseSubModuleDialog() override;

    void OnTechEvent(const TechnologyActiveEvent& event);
    std::shared_ptr<EmployeeModelInfo> Find(std::uint32_t serial) const;
    std::vector<EmployeeRuntimeInfo> GetEmployees(bool assigned) const;

    std::unique_ptr<EmployeeDataEnquirer> _data;
    // From Load on.
    std::unique_ptr<RecruitingOffice> _recruitingOffice;
    std::unique_ptr<AddonIncubator> _addonIncubator;
    Ref<EmployeeScreens> _screens;
};

}  // namespace game
