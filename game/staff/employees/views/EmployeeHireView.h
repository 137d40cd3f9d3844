// The hire page of the employee screen: the candidates, one at a time, and when and how they are replaced.
#pragma once

#include "framework/util/TimeUtil.h"
#include "game/shell/widgets/ScrollPageView.h"
#include "game/staff/employees/views/EmployeeCard.h"

namespace game {

struct RecruitingViewData {
    struct Candidate {
        EmployeeRuntimeInfo Info;
        bool Hired = false;
    };

    TimeStamp RefreshTime = 0;
    // The refreshes by video that are left, and that a day has.
    int RefreshLimitNumber = 0;
    int RefreshLimitMax = 0;
    std::vector<Candidate> Employees;
};

class EmployeeHireView : public Component {
public:
    static constexpr char VideoPage[] = "refresh_candidate";

    Delegate<void(const EmployeeAddonRuntimeInfo&)> PropertyCallback;

    void RefreshView(RecruitingViewData recruiting);
    // The index of the candidate on the screen.
    int SelectEmployee() const { return _selectEmployee; }
    void Turn(int pages) { _employeePage->ScrollToPage(_selectEmployee + pages); }

private:
    void Awake() override;
    void Update() override;

    void RebuildCards();
    void RefreshSelectEmployee(int index);
    void RefreshVideoButton();

    Asset<Template> _candidate;
    Ref<ScrollPageView> _employeePage;
    Ref<SceneObject> _previousBtn, _nextBtn, _makeOffer, _offerAccepted, _refreshLoading;
    Ref<Text> _position, _cost, _refreshTime, _refreshLimitNumber;
    Ref<ButtonObject> _refreshBtn;
    DESCRIBE(EmployeeHireView, (), _candidate, _employeePage, _previousBtn, _nextBtn, _makeOffer, _offerAccepted,
             _refreshLoading, _position, _cost, _refreshTime, _refreshLimitNumber, _refreshBtn)

    RecruitingViewData _recruiting;
    int _selectEmployee = 0;
};

}  // namespace game
