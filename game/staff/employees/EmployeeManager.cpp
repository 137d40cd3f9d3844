/*
 * Keeps the hired staff and answers questions about them by serial. Init creates the shared data;
 * Load then makes staff and rooms agree on who works where, and builds the recruiting office, the
 * add-on training and the screens over that same data. HireEmployee puts a record on the roster
 * and FireEmployee takes it off together with its training. Both save after the change, as
 * AssignEmployee does, while queries about an employee look the record up afresh.
 */
#include "game/staff/employees/EmployeeManager.h"

#include "framework/ui/UIManager.h"
#include "game/shell/module/GameEvents.h"
#include "game/shell/player/Player.h"
#include "game/shell/track/GameTrack.h"
#include "game/staff/employees/AddonIncubator.h"
#include "game/staff/employees/EmployeeFactory.h"
#include "game/staff/employees/EmployeeScreens.h"
#include "game/staff/employees/RecruitingOffice.h"
#include "game/staff/technology/TechnologyDataTable.h"
#include "game/world/SimWorld.h"
#include "game/world/SimWorldConst.h"
#include "platform/core/Log.h"

namespace game {

// Defined here because the unique_ptr members need complete types, which the header only declares.
EmployeeManager::EmployeeManager() = default;
EmployeeManager::~EmployeeManager() = default;

// The world reads the roster while it is being created, before anything has loaded.
void EmployeeManager::Init() { _data = std::make_unique<EmployeeDataEnquirer>(); }

Task<> EmployeeManager::Load() {
    // If the rooms' record was lost, nothing could take these employees out of their rooms again.
    for (const auto& employee : _data->roster->EmployeeModelInfos) {
        // A link holds only when both sides name each other. Employee 7 with RoomID 3 is freed if
        // room 3 is gone or names employee 9.
        const auto room = Module<SimWorld>()->Data().GetRoomData(employee->RoomID);
        if (!room || room->ModelInfo().employee != employee->Serial) employee->RoomID = 0;
    }
    // If the staff's record was lost, a room would wait for an employee who never comes to work.
    for (const auto& room : Module<SimWorld>()->Data().GetRoomDatas()) {
        const std::uint32_t serial = room->ModelInfo().employee;
        if (serial == 0 || Find(serial)) continue;
        Log::Warning("Room {} has employee {}, who is not on the staff", room->id, serial);
        room->AssignEmployee(0);
    }
    _recruitingOffice = std::make_unique<RecruitingOffice>(*_data);
    _addonIncubator = std::make_unique<AddonIncubator>(*_data);
    _screens = CreateModule<EmployeeScreens>(&Node(), *this, *_data, *_recruitingOffice, *_addonIncubator);
    Update();
    _data->SaveData();
    // Comes last because OnTechEvent uses the office without testing for null.
    AddModuleEventListener(&EmployeeManager::OnTechEvent);
    return {};
}

void EmployeeManager::Update() {
    // _screens is the last of the three to be created, so once it is set the office and the
    // incubator exist too.
    if (!_screens) return;
    _recruitingOffice->Update();
    _addonIncubator->Update();
}

void EmployeeManager::CloseSubModuleDialog() {
    if (_screens) _screens->CloseDialog();
}

void EmployeeManager::OnTechEvent(const TechnologyActiveEvent& event) {
    // Both values enter the count and the interval that RefreshRecruiting works out, so a new draw
    // applies them at once, without using up a refresh by video.
    if (event.TechId == TechnologyId::ExtraCandidates || event.TechId == TechnologyId::RecruitingMinutes) {
        _recruitingOffice->RefreshRecruiting();
    }
}

std::shared_ptr<EmployeeModelInfo> EmployeeManager::RecruitEmployee(int channel) {
    // at throws for a channel beyond the table, and for a negative one too, which the cast turns
    // into a huge index.
    const RecruitingInfo& weights = _data->channels.RecruitingInfos.at(static_cast<std::size_t>(channel));
    return std::make_shared<EmployeeModelInfo>(EmployeeFactory(*_data).GenerateEmployee(weights));
}

void EmployeeManager::HireEmployee(std::shared_ptr<EmployeeModelInfo> employee) {
    // Null is an ordinary case: the office gives it for a candidate it refuses. The serial is
    // tested because AddInfo throws on a duplicate.
    if (!employee || Find(employee->Serial)) return;
    _data->roster->AddInfo(std::move(employee));
    _data->SaveData();
    // The shop hires while the employee screen lies open beneath it.
    if (_screens) _screens->Refresh();
}

void EmployeeManager::FireEmployee(std::uint32_t serial) {
    const auto employee = Find(serial);
    // Someone with a room must leave it first, or the room would go on naming a serial that is off
    // the roster.
    if (!employee || employee->RoomID != 0) return;

    const Ref<GameTrack> track = Module<GameTrack>();
    track->EmployeeTrack(
        {.trackType = ResourceTrackType::Consume, .resSrouce = "employee_fire", .quality = employee->Quality});
    // The local pointer keeps the record alive after its removal, since Quality is read again
    // below.
    _data->roster->RemoveInfo(serial);
    _data->trainings->RemoveAddonIncubator(serial);
    _data->SaveData();
    if (const int tokens = SimWorldConst::Quality2Token(employee->Quality); tokens > 0) {
        track->ResourceTrack({.resType = ItemType::Token, .resSrouce = "token_fire", .quantity = tokens});
        Module<Player>()->EarnItem(ItemType::Token, tokens, RewardAnimationData::Create(Entry().UI().ScreenPosition()));
    }
}

void EmployeeManager::AssignEmployee(std::uint32_t serial, int roomId) {
    if (const auto employee = Find(serial)) employee->RoomID = roomId;
    _data->SaveData();
}

std::shared_ptr<EmployeeModelInfo> EmployeeManager::Find(std::uint32_t serial) const {
    return _data->roster->GetInfo(serial);
}

std::optional<EmployeeRuntimeInfo> EmployeeManager::GetEmployeeRuntimeInfo(std::uint32_t serial) const {
    const auto employee = Find(serial);
    return employee ? std::optional(_data->Describe(*employee)) : std::nullopt;
}

std::vector<EmployeeRuntimeInfo> EmployeeManager::GetEmployees(bool assigned) const {
    std::vector<EmployeeRuntimeInfo> employees;
    for (const auto& employee : _data->roster->EmployeeModelInfos) {
        if ((employee->RoomID != 0) == assigned) employees.push_back(_data->Describe(*employee));
    }
    return employees;
}

int EmployeeManager::GetEmployeeId(std::uint32_t serial) const {
    const auto employee = Find(serial);
    return employee ? _data->LookOf(*employee).ID : 0;
}

float EmployeeManager::GetEmployeeSalary(std::uint32_t serial) const {
    const auto employee = Find(serial);
    return employee ? static_cast<float>(employee->Cost) : 0;
}

std::vector<EmployeeAddonModelInfo> EmployeeManager::GetEmployeeAddons(std::uint32_t serial) const {
    const auto employee = Find(serial);
    return employee ? employee->Addons : std::vector<EmployeeAddonModelInfo>();
}

float EmployeeManager::GetAllUnassignEmployeeSalary() const {
    // Summed in 64 bits so that many int costs cannot overflow. The float returned holds whole
    // numbers exactly up to 16,777,216 and may round above that.
    std::int64_t total = 0;
    for (const auto& employee : _data->roster->EmployeeModelInfos) {
        if (employee->RoomID == 0) total += employee->Cost;
    }
    return static_cast<float>(total);
}

int EmployeeManager::RandomNpcName(int genders) const { return _data->names.RandomName(genders); }

Task<> EmployeeManager::ShowEmployeeView() { return _screens->ShowEmployeeView(); }

Task<> EmployeeManager::ShowObtainEmployeeView(std::shared_ptr<EmployeeModelInfo> employee) {
    // Only the serial is passed on and looked up again in the roster, so nothing opens for an
    // employee who is not hired.
    return _screens->ShowObtainEmployeeView(employee->Serial);
}

Task<> EmployeeManager::ShowEmployeeAddonDetailView(std::shared_ptr<EmployeeAddonDetailViewData> addon) {
    return _screens->ShowAddonDetailView(std::move(addon));
}

}  // namespace game
