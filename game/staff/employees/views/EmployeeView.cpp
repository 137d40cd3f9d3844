/*
 * Runs the employee screen's two pages, hiring and staff. OnSelectPage activates one and hides the
 * other, and RefreshPage draws the active one from the stored view data. Taps inside the pages
 * come back through the callbacks set in OnShow and leave as events.
 */
#include "game/staff/employees/views/EmployeeView.h"

#include "game/shell/module/Sounds.h"

namespace game {
namespace {

constexpr int HirePage = 1;
constexpr int HireTitleText = 100021;
constexpr int StaffTitleText = 100022;

}  // namespace

void EmployeeView::OnShow() {
    UIController::OnShow();
    // Both callbacks are set before OnSelectPage draws a page, because the cards are given them
    // while they are being built.
    _employeeHireView->PropertyCallback = {
        this, [this](const EmployeeAddonRuntimeInfo& addon) { Post(Events::ShowEmployeeProperty, addon); }};
    _employeeStaffView->EmployeeCallback = {this,
                                            [this](std::uint32_t serial) { Post(Events::ShowEmployeeDetail, serial); }};
    _pageChangeController->AddChangeListener({this, &EmployeeView::OnSelectPage});
    _pageChangeController->SetDefaultButton(HirePage);
    // Opens on the hire page; `false` keeps the switching sound silent, as nobody tapped.
    OnSelectPage(HirePage, false);
}

void EmployeeView::OnClickEvent(std::string_view button) {
    // Turning a page stays inside the view and posts no event.
    if (button == "previous_btn") return _employeeHireView->Turn(-1);
    if (button == "next_btn") return _employeeHireView->Turn(1);
    Route(button, {{"close_btn", Events::Close},
                   {"makeOffer_btn", Events::HireEmployee, _employeeHireView->SelectEmployee()},
                   {"refresh_btn", Events::RefreshEmployee},
                   {"shop_btn", Events::GotoShop}});
}

void EmployeeView::RefreshView(std::shared_ptr<EmployeeViewData> data) {
    // Stored even if the page that it concerns is hidden, so that page finds the newest data when
    // it is selected.
    UserData = std::move(data);
    RefreshPage();
}

void EmployeeView::OnSelectPage(int page, bool tapped) {
    if (tapped) PlayUISound("ui_switch_select");
    const bool isHiring = page == HirePage;
    _titleIcon->SetTexture(isHiring ? 0 : 1);
    SetText(_title, isHiring ? HireTitleText : StaffTitleText);
    // Both active flags must be set before RefreshPage, which tells from the hire page's flag
    // which page to draw.
    _employeeHireView->Node().SetActive(isHiring);
    _employeeStaffView->Node().SetActive(!isHiring);
    RefreshPage();
}

// The hidden page waits for its turn.
void EmployeeView::RefreshPage() {
    const auto& data = Data<EmployeeViewData>();
    if (_employeeHireView->Node().ActiveSelf()) {
        _employeeHireView->RefreshView(data.Recruiting);
    } else {
        _employeeStaffView->RefreshEmployeeList(data.Employees);
    }
}

}  // namespace game
