// Offers a few candidates who can be hired for free. They are replaced at intervals and, a few times a day, for a
// video.
#pragma once

#include "game/staff/employees/EmployeeDataEnquirer.h"
#include "platform/core/Delegate.h"

namespace game {

class RecruitingOffice {
public:
    // The candidates or the refreshes that are left have changed.
    Signal<> Changed;

    explicit RecruitingOffice(const EmployeeDataEnquirer& data) : _data(data), _model(*data.office) {}

    // Does what is due by the wall clock, so that time counts alike whether the game runs, is paused or is closed.
    void Update();

    bool CanRefresh() const { return _model.RefreshLimit > 0; }
    // Uses up one of today's refreshes, if one is left.
    void ImmediateRefresh();
    // Replaces all candidates and starts the interval afresh.
    void RefreshRecruiting();
    // Marks that candidate as hired and gives them for the roster; null for one who was hired before.
    std::shared_ptr<EmployeeModelInfo> HireEmployee(int index);

private:
    void ResetRecruitingLimit();
    void Publish();

    const EmployeeDataEnquirer& _data;
    FreeEmployeeModel& _model;
};

}  // namespace game
