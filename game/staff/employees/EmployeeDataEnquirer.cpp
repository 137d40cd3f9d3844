/*
 * Binds the employee tables, loads the three save records and brings the records into line with
 * the tables during construction. Other employee classes work on the records through the shared
 * pointers and call SaveData after a change. The Describe overloads turn records into what a
 * screen shows, and Reconcile uses the one for add-ons to notice ids that the table lacks.
 */
#include "game/staff/employees/EmployeeDataEnquirer.h"

#include "framework/tables/DataTableManager.h"
#include "game/world/SimWorld.h"
#include "platform/core/Log.h"

namespace game {
namespace {

template <class T>
const T& NamedTable() {
    return Table<T>(T::TableName);
}

}  // namespace

EmployeeDataEnquirer::EmployeeDataEnquirer()
    : channels(NamedTable<RecruitingDataTable>()),
      looks(NamedTable<EmployeeDataTable>()),
      addons(NamedTable<EmployeeAddonDataTable>()),
      trainingModes(NamedTable<EmployeeTrainingDataTable>()),
      names(NamedTable<EmployeeNameDataTable>()),
      costs(NamedTable<EmployeeCostDataTable>().CostInfo),
      freeRecruiting(NamedTable<FreeRecruitingDataTable>().FreeRecruitingInfo),
      workWear(NamedTable<EmployeeWorkWearDataTable>()),
      office(LoadRecord<FreeEmployeeModel>()),
      trainings(LoadRecord<AddonIncubatorModel>()),
      roster(LoadRecord<EmployeeModel>()) {
    // This reads the tables and all three records, so it runs in the body, when every member is
    // bound.
    Reconcile();
}

// One of the records may have been lost, or be older than the tables.
void EmployeeDataEnquirer::Reconcile() {
    const auto check = [this](const EmployeeModelInfo& employee) {
        // The counter must not fall behind a serial in use, as GenerateEmployee hands out the next
        // number. If the roster is lost and its counter is 0 while a candidate has serial 12, the
        // next employee gets 13.
        roster->Serial = std::max(roster->Serial, employee.Serial);
        if (!looks.GetInfo(employee.EmployeeID))
            Log::Warning("The employee {} has look {}, which is in no table", employee.Serial, employee.EmployeeID);
        // Describe skips unknown add-ons, so a shorter list gives them away. They stay in the
        // record, and screens leave them out.
        if (Describe(employee.Addons).size() != employee.Addons.size())
            Log::Warning("The employee {} has an add-on that the tables lack", employee.Serial);
    };
    for (const auto& employee : roster->EmployeeModelInfos) check(*employee);
    for (const auto& candidate : office->FreeEmployeeModelInfos) check(candidate.EmployeeModelInfo);

    // DrawOffersIfDue follows both the employee and the mode without a check, so a training that
    // lacks either has to go before the first Update.
    const auto isOrphan = [this](const AddonIncubatorInfo& training) {
        return !roster->Contain(training.Target) ||
               !trainingModes.EmployeeTrainingInfos.contains(training.TrainingMode);
    };
    if (std::erase_if(trainings->IncubatorInfos, isOrphan)) Log::Warning("A training has no employee or no mode");
    // Offers that can no longer be shown are drawn again.
    for (AddonIncubatorInfo& training : trainings->IncubatorInfos) {
        // One unknown offer clears them all. Otherwise a screen could show fewer offers than the
        // record holds, and the index given to ChooseEmployeeAddon could mean another one. The end
        // time stays, so a finished training draws afresh at the next chance.
        if (Describe(training.AddonModelInfos).size() != training.AddonModelInfos.size())
            training.AddonModelInfos.clear();
    }
}

// One step can touch several records: choosing an add-on changes the roster and the trainings.
// They are written together to stay in agreement.
void EmployeeDataEnquirer::SaveData() const {
    SaveRecord(office);
    SaveRecord(trainings);
    SaveRecord(roster);
}

const EmployeeInfo& EmployeeDataEnquirer::LookOf(const EmployeeModelInfo& employee) const {
    const EmployeeInfo* own = looks.GetInfo(employee.EmployeeID);
    // The look with id 1 must exist, as it stands in for any that is missing.
    return own ? *own : *looks.GetInfo(1);
}

EmployeeRuntimeInfo EmployeeDataEnquirer::Describe(const EmployeeModelInfo& employee) const {
    const EmployeeInfo& look = LookOf(employee);
    EmployeeRuntimeInfo info{.Serial = employee.Serial,
                             .Quality = std::clamp(employee.Quality, QualityType::Common, QualityType::Epic),
                             .Name = employee.Name,
                             .Cost = employee.Cost,
                             .Avatar = look.Avatar,
                             .BodyImage = GetDefaultBody(look.Genders, look.SkinColor),
                             .RoomId = employee.RoomID,
                             .Addons = Describe(employee.Addons)};
    // Room 0 means no room: the sector and the room's name keep their defaults, and the body stays
    // the plain one. It also stays plain when no work wear matches the sector, gender and skin.
    if (employee.RoomID != 0) {
        const Ref<SimWorld> world = Module<SimWorld>();
        info.Sector = world->GetRoomSector(employee.RoomID);
        info.RoomName = world->GetRoomName(employee.RoomID);
        if (const auto* wear = workWear.GetWorkWearInfo(info.Sector, look.Genders, look.SkinColor)) {
            info.BodyImage = wear->BodyIcon;
        }
    }
    return info;
}

std::vector<EmployeeAddonRuntimeInfo> EmployeeDataEnquirer::Describe(
    std::span<const EmployeeAddonModelInfo> list) const {
    std::vector<EmployeeAddonRuntimeInfo> described;
    for (const EmployeeAddonModelInfo& addon : list) {
        const EmployeeAddonInfo* row = addons.GetAddonInfo(addon.AddonID);
        if (!row) continue;
        // Quality and value come from the record, as they were drawn; the icon and the texts come
        // from the table as it is now.
        described.push_back({.AddonId = row->AddonID,
                             .Quality = addon.Quality,
                             .Icon = row->Icon,
                             .Name = row->Name,
                             .AddonType = row->AddonType,
                             .Value = row->ValueText(addon.Value),
                             .Description = row->Description});
    }
    return described;
}

// Gender 1 with skin 2 gives "body_m_y_default.png". A skin outside 1 to 3 adds no suffix.
std::string EmployeeDataEnquirer::GetDefaultBody(int genders, int skinColor) {
    static constexpr std::array skins{"_w", "_y", "_b"};
    return fmt::format("Assets/GameRes/UI/Atlas/Employee/Body/body{}{}_default.png", genders == 1 ? "_m" : "_f",
                       skinColor >= 1 && skinColor <= std::ssize(skins) ? skins[skinColor - 1] : "");
}

}  // namespace game
