/*
 * Turns the roster, the recruiting office and the training records into view data, and turns view
 * events back into calls on them. Awake makes all the connections; from then on a handler
 * typically changes the data through the manager, the office or the incubator, calls Refresh to
 * rebuild what is open, and closes its dialog last. Handlers for training get no serial with their
 * event and ask SelectedEmployee, so they depend on the detail screen still being open beneath
 * their dialog.
 */
#include "game/staff/employees/EmployeeScreens.h"

#include "framework/bridges/ads/AdsManager.h"
#include "game/shell/hud/MainMenuView.h"
#include "game/shop/GameShop.h"
#include "game/staff/employees/AddonIncubator.h"
#include "game/staff/employees/EmployeeManager.h"
#include "game/staff/employees/RecruitingOffice.h"
#include "game/staff/employees/views/ChooseAddonView.h"
#include "game/staff/employees/views/EmployeeAddonDetailView.h"
#include "game/staff/employees/views/EmployeeDetailView.h"
#include "game/staff/employees/views/EmployeeView.h"
#include "game/staff/employees/views/FireDoubleCheckView.h"
#include "game/staff/employees/views/ObtainEmployeeView.h"
#include "game/staff/employees/views/TrainingAddonView.h"
#include "game/world/SimWorld.h"

namespace game {
namespace {

EmployeeOwnedViewData WithSalary(EmployeeRuntimeInfo employee) {
    // One with a room shows the salary that the world works out for that room, the others the
    // plain cost of their record. It is read before the move below empties the argument.
    const int salary = employee.RoomId != 0 ? Module<SimWorld>()->GetRealSalary(employee.RoomId) : employee.Cost;
    return {std::move(employee), salary};
}

}  // namespace

void EmployeeScreens::Awake() {
    using Self = EmployeeScreens;
    // The office signals every new draw and every restored limit, so handlers that only cause
    // those need no Refresh of their own.
    _office.Changed.Add({this, &Self::Refresh});
    _incubator.IncubationCompleted.Add({this, &Self::OnIncubationCompleted});
    OnViewEvent<MainMenuView>(MainMenuView::Events::Employee, &Self::ShowEmployeeView);

    CloseOnViewEvent<EmployeeView>();
    OnViewEvent<EmployeeView>(EmployeeView::Events::HireEmployee, &Self::OnHire);
    OnViewEvent<EmployeeView>(EmployeeView::Events::RefreshEmployee, &Self::OnRefreshEmployee);
    OnViewEvent<EmployeeView>(EmployeeView::Events::ShowEmployeeDetail, &Self::OnShowEmployeeDetail);
    OnViewEvent<EmployeeView>(EmployeeView::Events::ShowEmployeeProperty, &Self::OnShowProperty);
    OnViewEvent<EmployeeView>(EmployeeView::Events::GotoShop,
                              [] { return Module<GameShop>()->ShowShopView(GameShop::Default_EmployeeView); });

    CloseOnViewEvent<EmployeeDetailView>();
    OnViewEvent<EmployeeDetailView>(EmployeeDetailView::Events::TrainAddon, &Self::OnShowTrainingAddonView);
    OnViewEvent<EmployeeDetailView>(EmployeeDetailView::Events::ShowProperty, &Self::OnShowProperty);
    OnViewEvent<EmployeeDetailView>(EmployeeDetailView::Events::Finish, &Self::OnFinishTraining);
    OnViewEvent<EmployeeDetailView>(EmployeeDetailView::Events::SelectProperty, &Self::OnShowSelectAddonView);
    OnViewEvent<EmployeeDetailView>(EmployeeDetailView::Events::Fire, &Self::OnFire);
    OnViewEvent<EmployeeDetailView>(EmployeeDetailView::Events::Unassigned, &Self::OnUnassign);

    CloseOnViewEvent<TrainingAddonView>();
    OnViewEvent<TrainingAddonView>(TrainingAddonView::Events::Training, &Self::OnTrainingAddon);
    CloseOnViewEvent<ChooseAddonView>();
    OnViewEvent<ChooseAddonView>(ChooseAddonView::Events::SelectAddon, &Self::OnChooseAddon);
    CloseOnViewEvent<EmployeeAddonDetailView>();

    CloseOnViewEvent<FireDoubleCheckView>(FireDoubleCheckView::Events::No);
    OnViewEvent<FireDoubleCheckView>(FireDoubleCheckView::Events::Yes, &Self::OnConfirmFire);

    CloseOnViewEvent<ObtainEmployeeView>(ObtainEmployeeView::Events::Hire);
    // The employee shown here is on the roster already. Declining therefore means firing, with the
    // same confirmation, while Hire above merely closes the view.
    OnViewEvent<ObtainEmployeeView>(ObtainEmployeeView::Events::Decline, &Self::OnFire);
    OnViewEvent<ObtainEmployeeView>(ObtainEmployeeView::Events::ShowProperty, &Self::OnShowProperty);
}

Task<> EmployeeScreens::ShowEmployeeView() {
    // The candidates may have changed while it loaded. A redraw without a change would count as a second showing of
    // the video button.
    const int refreshes = _refreshes;
    if (co_await ShowUI<EmployeeView>("EmployeeView", MakeEmployeeViewData()) && _refreshes != refreshes) Refresh();
}

Task<> EmployeeScreens::ShowObtainEmployeeView(std::uint32_t serial) {
    // For a serial that is not on the roster no view opens.
    if (const auto employee = _roster.GetEmployeeRuntimeInfo(serial)) {
        co_await ShowUI<ObtainEmployeeView>("ObtainEmployeeView", Spawn<ObtainEmployeeViewData>(*employee));
    }
}

Task<> EmployeeScreens::ShowAddonDetailView(std::shared_ptr<EmployeeAddonDetailViewData> addon) {
    co_await ShowUI<EmployeeAddonDetailView>("EmployeeAddonDetailView", addon);
}

void EmployeeScreens::Refresh() {
    // Counted even when nothing is open, so that ShowEmployeeView notices a change during loading:
    // 4 before the wait and 5 after it mean that its data is out of date.
    ++_refreshes;
    if (const auto view = GetUI<EmployeeView>()) view->RefreshView(MakeEmployeeViewData());
    // Without a detail screen the serial is 0, which no employee has, so the data is null and the
    // missing view is not touched. The data is null as well for one who has just been fired; that
    // screen then keeps its old content until it is closed.
    if (const auto detail = MakeDetailViewData(SelectedEmployee())) GetUI<EmployeeDetailView>()->RefreshView(detail);
}

std::uint32_t EmployeeScreens::SelectedEmployee() const {
    const auto view = GetUI<EmployeeDetailView>();
    return view ? view->EmployeeSerial() : 0;
}

std::shared_ptr<EmployeeViewData> EmployeeScreens::MakeEmployeeViewData() const {
    const auto data = Spawn<EmployeeViewData>();
    const FreeEmployeeModel& office = *_data.office;
    data->Recruiting = {.RefreshTime = office.RefreshTime,
                        .RefreshLimitNumber = office.RefreshLimit,
                        .RefreshLimitMax = _data.freeRecruiting.RefreshLimit};
    // Hired candidates stay in the list with a flag, so a position on the screen is also the index
    // that OnHire hands to the office.
    for (const auto& [candidate, status] : office.FreeEmployeeModelInfos) {
        data->Recruiting.Employees.push_back({_data.Describe(candidate), status != FreeEmployeeModelInfo::Open});
    }
    for (const auto& employee : _data.roster->EmployeeModelInfos) {
        data->Employees.push_back(WithSalary(_data.Describe(*employee)));
    }
    return data;
}

std::shared_ptr<EmployeeDetailViewData> EmployeeScreens::MakeDetailViewData(std::uint32_t serial) const {
    const auto employee = _data.roster->GetInfo(serial);
    if (!employee) return nullptr;
    const auto data = Spawn<EmployeeDetailViewData>();
    data->Employee = WithSalary(_data.Describe(*employee));
    data->CanLearn = std::ssize(employee->Addons) < AddonIncubator::MaxAddons;
    if (const AddonIncubatorInfo* training = _data.trainings->GetAddonIncubator(serial)) {
        // The full length of the course comes from the table row of its mode. That row must exist,
        // as the result of Find is used directly.
        const int duration = _data.trainingModes.EmployeeTrainingInfos.Find(training->TrainingMode)->TimeSpent;
        data->Training = EmployeeDetailViewData::Course{training->EndTime, duration};
    }
    return data;
}

// The office marks the candidate as hired before the roster takes the record and saves. A refused
// candidate arrives as null, which the roster ignores.
void EmployeeScreens::OnHire(int index) { _roster.HireEmployee(_office.HireEmployee(index)); }

Task<> EmployeeScreens::OnRefreshEmployee() {
    // Tested before the video, so that nobody watches one without a refresh left to gain.
    if (!_office.CanRefresh() || !Entry().Ads().HasVideoAds()) co_return;
    // The limit may change while the video plays, so ImmediateRefresh tests it once more.
    if (co_await ShowVideo(EmployeeHireView::VideoPage)) _office.ImmediateRefresh();
}

Task<> EmployeeScreens::OnShowEmployeeDetail(std::uint32_t serial) {
    if (const auto data = MakeDetailViewData(serial)) co_await ShowUI<EmployeeDetailView>("EmployeeDetailView", data);
}

Task<> EmployeeScreens::OnShowProperty(EmployeeAddonRuntimeInfo addon) {
    return ShowAddonDetailView(Spawn<EmployeeAddonDetailViewData>(std::move(addon)));
}

void EmployeeScreens::OnUnassign(std::uint32_t serial) {
    // Leaving a room goes through the world, because the manager's AssignEmployee changes no room.
    // The task is detached, so the refresh below does not wait for it to end.
    if (const auto employee = _data.roster->GetInfo(serial))
        Module<SimWorld>()->UnAssginEmployee(employee->RoomID).Detach();
    Refresh();
}

Task<> EmployeeScreens::OnFire(std::uint32_t serial) {
    if (const auto employee = _roster.GetEmployeeRuntimeInfo(serial)) {
        // This only asks. The firing itself waits for Yes, which leads to OnConfirmFire.
        co_await ShowUI<FireDoubleCheckView>("FireDoubleCheck", Spawn<FireDoubleCheckViewData>(*employee));
    }
}

Task<> EmployeeScreens::OnConfirmFire(std::uint32_t serial) {
    _roster.FireEmployee(serial);
    Refresh();
    // The question may have come from the detail screen or from the view of a new employee, so
    // both are closed after it. They close even when FireEmployee refused because the employee has
    // a room.
    co_await CloseUI<FireDoubleCheckView>();
    co_await CloseUI<EmployeeDetailView>();
    co_await CloseUI<ObtainEmployeeView>();
}

Task<> EmployeeScreens::OnShowTrainingAddonView() {
    co_await ShowUI<TrainingAddonView>("TrainingAddonView", Spawn<TrainingAddonViewData>(_data.trainingModes));
}

Task<> EmployeeScreens::OnTrainingAddon(int mode) {
    // When the training cannot start, the dialog stays open and nothing is redrawn.
    if (!_incubator.TrainingEmployee(SelectedEmployee(), mode)) co_return;
    Refresh();
    co_await CloseUI<TrainingAddonView>();
}

void EmployeeScreens::OnFinishTraining() {
    if (_incubator.ImmediateCompletion(SelectedEmployee())) Refresh();
}

// Offers that the player may be about to see are kept.
void EmployeeScreens::OnIncubationCompleted(std::uint32_t serial) {
    // With no detail screen open the selected serial is 0, which matches no employee, so this
    // saves nothing.
    if (serial == SelectedEmployee()) _data.SaveData();
}

Task<> EmployeeScreens::OnShowSelectAddonView() {
    const std::uint32_t serial = SelectedEmployee();
    const auto data = Spawn<ChooseAddonViewData>();
    data->NewAddons = _data.Describe(_incubator.GetOffers(serial));
    // Without offers there is nothing to choose. Past this point the employee must be on the
    // roster, since the record is dereferenced for its cost.
    if (data->NewAddons.empty()) co_return;
    data->OldCost = _data.roster->GetInfo(serial)->Cost;
    // Only a preview for the player: the record keeps its old cost while the view is open.
    data->NewCost = AddonIncubator::CostAfterTraining(data->OldCost);
    co_await ShowUI<ChooseAddonView>("ChooseAddonView", data);
}

Task<> EmployeeScreens::OnChooseAddon(int index) {
    // A choice that the incubator turns down leaves the view open.
    if (!_incubator.ChooseEmployeeAddon(SelectedEmployee(), index)) co_return;
    Refresh();
    co_await CloseUI<ChooseAddonView>();
}

}  // namespace game
