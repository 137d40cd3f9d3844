/*
 * Draws the candidates for hire and keeps two deadlines, one for replacing them and one for
 * restoring the refreshes by video. Each change to either goes through Publish, which saves before
 * it signals; HireEmployee only marks the candidate and leaves saving to the roster.
 */
#include "game/staff/employees/RecruitingOffice.h"

#include "game/shell/track/GameTrack.h"
#include "game/staff/employees/EmployeeFactory.h"
#include "game/staff/technology/TechnologyTree.h"

namespace game {

void RecruitingOffice::Update() {
    const TimeStamp now = TimeUtil::GetTimeStamp();
    // Both times are 0 in a new save, so the first call sets the limit and draws candidates.
    // However many intervals were missed, one draw follows.
    if (now >= _model.EndTime) ResetRecruitingLimit();
    if (now >= _model.RefreshTime) RefreshRecruiting();
}

void RecruitingOffice::ImmediateRefresh() {
    if (!CanRefresh()) return;
    --_model.RefreshLimit;
    RefreshRecruiting();
}

void RecruitingOffice::RefreshRecruiting() {
    const FreeRecruitingInfo& rules = _data.freeRecruiting;
    const Ref<TechnologyTree> research = Module<TechnologyTree>();
    const int count = rules.EmployeeNumber + research->GetTechnologyValue(TechnologyId::ExtraCandidates);
    const int secondsSaved = TimeUtil::OneMinSecond * research->GetTechnologyValue(TechnologyId::RecruitingMinutes);

    // With an interval of 3600 seconds and 600 saved, the next draw is due in 3000.
    _model.RefreshTime = TimeUtil::GetTimeStamp() + rules.AutoRefreshInterval - secondsSaved;
    _model.FreeEmployeeModelInfos.clear();
    const EmployeeFactory factory(_data);
    for (int i = 0; i < count; ++i) _model.FreeEmployeeModelInfos.push_back({factory.GenerateEmployee(rules)});
    Publish();
}

void RecruitingOffice::ResetRecruitingLimit() {
    _model.RefreshLimit = _data.freeRecruiting.RefreshLimit;
    _model.EndTime = TimeUtil::GetTomorrowTimeStamp();
    Publish();
}

void RecruitingOffice::Publish() {
    Entry().DataModel().SaveAllData();
    Changed();
}

std::shared_ptr<EmployeeModelInfo> RecruitingOffice::HireEmployee(int index) {
    if (index < 0 || index >= std::ssize(_model.FreeEmployeeModelInfos)) return nullptr;
    auto& [employee, status] = _model.FreeEmployeeModelInfos[index];
    const bool wasOpen = std::exchange(status, FreeEmployeeModelInfo::Hired) == FreeEmployeeModelInfo::Open;
    // The serial is checked too, so a candidate marked open who is already on the roster is not
    // hired twice.
    if (!wasOpen || _data.roster->Contain(employee.Serial)) return nullptr;

    Module<GameTrack>()->EmployeeTrack({.resSrouce = "employee_hire", .quality = employee.Quality});
    // A copy, because the next draw clears the list.
    return std::make_shared<EmployeeModelInfo>(employee);
}

}  // namespace game
