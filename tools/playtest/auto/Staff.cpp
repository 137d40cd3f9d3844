/*
 * Routines that play the staff side of the game through its screens. Each reads the live game
 * data, picks one move, makes it through Hands and returns true, or returns false when it finds
 * nothing to do. Filling a vacancy takes two calls when nobody is spare: the first hires somebody,
 * and a later one finds them among the unassigned and gives them the room. The conditions passed
 * with taps name the change in the data that the tap should bring about, so they look the data up
 * afresh.
 */
#include "game/shell/player/Player.h"
#include "game/staff/employees/AddonIncubatorModel.h"
#include "game/staff/employees/EmployeeManager.h"
#include "game/staff/employees/FreeEmployeeModel.h"
#include "game/staff/skills/SkillManager.h"
#include "game/world/Room.h"
#include "game/world/SimWorld.h"
#include "tools/playtest/auto/Routines.h"

namespace playtest::routines {
namespace {

using namespace game;

// Returns the first match in the world's own order, or null. The condition is never asked about a
// room that is not an office.
template <class Condition>
Ref<RoomData> FindOffice(Condition holds) {
    for (const Ref<RoomData>& room : Module<SimWorld>()->Data().GetRoomDatas()) {
        if (room->roomType == RoomType::Office && holds(*room)) return room;
    }
    return nullptr;
}

// Makes an offer to the best open candidate. With none open it asks for new ones instead and
// leaves the hiring to the next call.
bool Hire(Hands& hands) {
    const FreeEmployeeModel& office = hands.Game().Record<FreeEmployeeModel>();
    const auto& candidates = office.FreeEmployeeModelInfos;
    // Candidates who are not open count as 0, so any open one of quality 1 or more beats them. As
    // a predicate, it also tells whether there is anybody to hire.
    const auto appeal = [](const FreeEmployeeModelInfo& candidate) {
        return candidate.Status == FreeEmployeeModelInfo::Open ? candidate.EmployeeModelInfo.Quality : 0;
    };
    const auto best = std::ranges::max_element(candidates, {}, appeal);
    // The test for the end comes first because an empty list has no best element to look at.
    if (best == candidates.end() || appeal(*best) == 0) {
        if (office.RefreshLimit == 0 || !hands.WouldWatchVideo()) return false;
        hands.Open("EmployeeView", "employee_btn");
        hands.Tap("refresh_btn", [&] { return std::ranges::any_of(candidates, appeal); });
        return true;
    }
    // The index is the number of pages to turn: the third candidate, at index 2, needs two taps.
    // Among equals max_element takes the first, which is the nearest page.
    const auto page = best - candidates.begin();
    hands.Open("EmployeeView", "employee_btn");
    for (int turned = 0; turned < page; ++turned) hands.Tap("next_btn");
    // Any unassigned employee proves the hire, because FillVacancy comes here only when there are
    // none.
    hands.Tap("makeOffer_btn", [] { return !Module<EmployeeManager>()->GetUnAssignedEmployees().empty(); });
    return true;
}

// Gives the room the best of those who work nowhere.
void Assign(Hands& hands, const RoomData& room, const std::vector<EmployeeRuntimeInfo>& spare) {
    // The list must not be empty, since the result is dereferenced below. Both callers check that
    // first.
    const auto best = std::ranges::max_element(spare, {}, &EmployeeRuntimeInfo::Quality);
    hands.OpenRoom(room.id);
    hands.Tap("staff_tab");
    hands.Open("RoomEmployeeAssignView", room.NeedStaff() ? "AssignBtn" : "ReplaceBtn");
    // The buttons count from 1, so the employee at index 0 is unassigned_1. This relies on the
    // list having the order of the view.
    hands.Tap(fmt::format("unassigned_{}", best - spare.begin() + 1),
              [&] { return room.ModelInfo().employee == best->Serial; });
}

void OpenEmployee(Hands& hands, std::uint32_t serial) {
    hands.Open("EmployeeView", "employee_btn");
    hands.Tap("staff_tab");
    hands.Open("EmployeeDetailView", fmt::format("staff_{}", serial));
}

}  // namespace

bool FillVacancy(Hands& hands) {
    const Ref<RoomData> room = FindOffice([](const RoomData& office) { return office.NeedStaff(); });
    if (!room) return false;
    // This is a local list, so it keeps its order and its members while the taps change who is
    // assigned.
    const std::vector<EmployeeRuntimeInfo> spare = Module<EmployeeManager>()->GetUnAssignedEmployees();
    if (spare.empty()) return Hire(hands);
    Assign(hands, *room, spare);
    return true;
}

// One who works nowhere is still paid: they replace a lesser colleague, wait for the next room, or are let go.
bool PlaceSpareEmployee(Hands& hands) {
    const Ref<EmployeeManager> staff = Module<EmployeeManager>();
    const std::vector<EmployeeRuntimeInfo> spare = staff->GetUnAssignedEmployees();
    if (spare.empty()) return false;
    // These are copies, so the serial of the least stays usable after the dismissal. Only the
    // quality of the best is used, as Assign makes its own choice among equals.
    const auto [least, best] = std::ranges::minmax(spare, {}, &EmployeeRuntimeInfo::Quality);
    // The comparison is strict: an equal would gain nothing and could be swapped back and forth
    // without end. Offices whose employee is not found are passed over.
    const Ref<RoomData> room = FindOffice([&](const RoomData& office) {
        const auto employee = staff->GetEmployeeRuntimeInfo(office.ModelInfo().employee);
        return employee && employee->Quality < best.Quality;
    });
    if (room) {
        Assign(hands, *room, spare);
        return true;
    }
    const bool isNeededLater =
        static_cast<bool>(FindOffice([](const RoomData& office) { return office.ModelInfo().employee == 0; }));
    constexpr std::size_t MostKept = 2;
    // While an office has no employee, two spare people may wait and a third causes the least able
    // to go. With no such office, even a single one is let go. Each call dismisses one person.
    if (isNeededLater && spare.size() <= MostKept) return false;
    OpenEmployee(hands, least.Serial);
    hands.Open("FireDoubleCheck", "FireBtn");
    hands.Tap("yes_btn", [&] { return !staff->GetEmployeeRuntimeInfo(least.Serial); });
    return true;
}

// A training doubles the salary, so it is for those who cost little beside what their room takes in.
bool TrainEmployee(Hands& hands) {
    constexpr int MasterclassTokens = 20;
    // With an income of 1000 the limit is about 20: an employee who costs 19 may be trained, one
    // who costs 21 may not.
    constexpr float SalaryShare = 0.02f;
    AddonIncubatorModel& trainings = hands.Game().Record<AddonIncubatorModel>();
    for (const EmployeeRuntimeInfo& employee : Module<EmployeeManager>()->GetAssignedEmployees()) {
        // Looks the training up at each call, so the same lambda can show that one has begun or,
        // negated, that it has ended.
        const auto training = [&] { return trainings.GetAddonIncubator(employee.Serial); };
        if (training()) {
            // A training that offers no addons is left alone, and its employee is not enrolled
            // again. One with offers is completed before any check of cost or tokens.
            if (training()->AddonModelInfos.empty()) continue;
            OpenEmployee(hands, employee.Serial);
            hands.Open("ChooseAddonView", "get_btn");
            hands.Tap("offer_1");
            hands.Tap("ok_btn", [&] { return !training(); });
            return true;
        }
        const float income = Module<SimWorld>()->Data().GetRoomData(employee.RoomId)->GetStat(StatsType::Income);
        // Quality 2 still allows a training with two addons, but not with three.
        if (static_cast<float>(employee.Cost) > income * SalaryShare ||
            std::ssize(employee.Addons) > employee.Quality ||
            !Module<Player>()->IsItemEnough(ItemType::Token, MasterclassTokens))
            continue;
        OpenEmployee(hands, employee.Serial);
        hands.Open("TrainingAddonView", "training_btn");
        hands.Tap("advanced_btn", training);
        return true;
    }
    return false;
}

// The first skill that is ready goes to the richest room that takes it.
bool CastSkill(Hands& hands) {
    const SkillModuleData& skills = Module<SkillManager>()->Data();
    // Ids are taken to run from 1 without gaps: the first one without info ends the search.
    for (int id = 1; skills.GetSkillInfo(id); ++id) {
        const std::optional<SkillObject> skill = skills.GetSkillObject(id);
        if (!skill || skill->CooldownLeft() > 0 || skill->skillInfo.Cost > skills.SkillPoint()) continue;
        if (!Hands::Sees("skill_btn")) return false;
        hands.Open("SkillSelectView", "skill_btn");
        hands.Tap(fmt::format("skill_{}", id));

        std::vector<Ref<RoomData>> rooms = Module<SimWorld>()->Data().GetRoomDatas();
        // Works on a local list, so the world keeps its rooms. Cubes are sorted out first and
        // their room is never asked about skills.
        std::erase_if(rooms, [](const auto& room) {
            return room->roomType == RoomType::Cube || !Module<SimWorld>()->GetRoom(room->id)->IsSkillValid();
        });
        // Has to come before the search for the maximum, which needs at least one element.
        if (rooms.empty()) return false;
        const auto best =
            std::ranges::max(rooms, {}, [](const auto& room) { return room->GetStat(StatsType::Income); });
        // The skill is fetched again because the copy taken above keeps its old cooldown.
        hands.Tap(std::to_string(best->id), [&] { return skills.GetSkillObject(id)->CooldownLeft() > 0; });
        return true;
    }
    return false;
}

}  // namespace playtest::routines
