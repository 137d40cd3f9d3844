// The employee screen, with a page of candidates and a page of staff.
#pragma once

#include "framework/ui/UIController.h"
#include "game/shell/widgets/StatusButtonController.h"
#include "game/shell/widgets/SwitchImage.h"
#include "game/staff/employees/views/EmployeeHireView.h"
#include "game/staff/employees/views/EmployeeStaffView.h"

namespace game {

// Feeds both pages from one object. RefreshView replaces it whole and redraws the visible page,
// and OnSelectPage draws the other when it is chosen. The view itself hires nobody: it posts
// events with what was picked.
struct EmployeeViewData : UIArgs {
    RecruitingViewData Recruiting;
    // In the order of hiring.
    std::vector<EmployeeOwnedViewData> Employees;
};

class EmployeeView : public UIController {
public:
    // HireEmployee carries an index into Recruiting.Employees, ShowEmployeeDetail an employee's
    // serial, and ShowEmployeeProperty the add-on itself.
    enum class Events { Close, HireEmployee, RefreshEmployee, ShowEmployeeDetail, ShowEmployeeProperty, GotoShop };

    void OnShow() override;
    void OnClickEvent(std::string_view button) override;
    void OnCloseView() override { Post(Events::Close); }

    void RefreshView(std::shared_ptr<EmployeeViewData> data);

private:
    // `tapped` decides only whether the switching sound plays.
    void OnSelectPage(int page, bool tapped);
    void RefreshPage();

    Ref<StatusButtonController> _pageChangeController;
    Ref<EmployeeHireView> _employeeHireView;
    Ref<EmployeeStaffView> _employeeStaffView;
    Ref<SwitchImage> _titleIcon;
    Ref<Text> _title;
    DESCRIBE(EmployeeView, (), _pageChangeController, _employeeHireView, _employeeStaffView, _titleIcon, _title)
};

}  // namespace game
