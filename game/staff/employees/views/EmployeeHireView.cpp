/*
 * Pages through the candidates for hire. RefreshView takes new data, rebuilds the cards only if
 * the line-up differs, and redraws the labels of the selected candidate. The scroll view reports
 * page changes to RefreshSelectEmployee, and Update keeps the countdown and the video button
 * current.
 */
#include "game/staff/employees/views/EmployeeHireView.h"

#include <algorithm>

#include "framework/bridges/ads/AdsManager.h"
#include "framework/util/UnitConversion.h"
#include "game/shell/track/GameTrack.h"

namespace game {
namespace {

constexpr int RefreshesLeftText = 100030;
constexpr int NoRefreshesText = 100031;

}  // namespace

void EmployeeHireView::Awake() {
    _employeePage->Init();
    _employeePage->OnSelectPage = {this, &EmployeeHireView::RefreshSelectEmployee};
}

void EmployeeHireView::Update() {
    // Held at 0 once the refresh time has passed, so the countdown doesn't turn negative.
    const TimeStamp remaining = std::max<TimeStamp>(_recruiting.RefreshTime - TimeUtil::GetTimeStamp(), 0);
    _refreshTime->SetText(TimeUtil::CountDownTimeFormat(remaining, 2));
    RefreshVideoButton();
}

void EmployeeHireView::RefreshView(RecruitingViewData recruiting) {
    const auto serial = [](const RecruitingViewData::Candidate& candidate) { return candidate.Info.Serial; };
    // Compares serials in order, and must do so before _recruiting is replaced. If only a Hired
    // flag changed, the cards stay as they are; another order or length rebuilds them.
    const bool areSame = std::ranges::equal(recruiting.Employees, _recruiting.Employees, {}, serial, serial);
    _recruiting = std::move(recruiting);
    if (!areSame) RebuildCards();
    // Needed even when the cards stay, because the selected candidate may have been hired since
    // the last draw.
    RefreshSelectEmployee(_selectEmployee);

    const std::string left = fmt::format("{}/{}", _recruiting.RefreshLimitNumber, _recruiting.RefreshLimitMax);
    _refreshLimitNumber->SetText(_recruiting.RefreshLimitNumber > 0 ? GetText(RefreshesLeftText, left)
                                                                    : GetText(NoRefreshesText));
    // On a hidden page the countdown is left to a later Update, and no showing of the video button
    // is counted.
    if (!IsActiveAndEnabled()) return;
    // Run now and not on the next frame, because the check below reads the `interactable` that it
    // sets.
    Update();
    // Each redraw that offers the video counts as one showing of its button.
    if (_refreshBtn->interactable) Module<GameTrack>()->VideoButtonTrack(VideoPage);
}

void EmployeeHireView::RebuildCards() {
    SceneObject& list = _employeePage->Content()->Node();
    list.DestroyChildren();
    for (const RecruitingViewData::Candidate& candidate : _recruiting.Employees) {
        const auto card = _candidate->Instantiate<EmployeeCard>(&list);
        // Cards take the callback as it is at this moment, so it has to be set before the first
        // RefreshView, as EmployeeView::OnShow does.
        card->PropertyCallback = PropertyCallback;
        card->Show(candidate.Info);
    }
    _employeePage->RefreshView();
}

void EmployeeHireView::RefreshSelectEmployee(int index) {
    const auto count = std::ssize(_recruiting.Employees);
    // An index past the end, which for an empty list includes 0, leaves the selection and its
    // labels as they were.
    if (index >= count) return;
    _selectEmployee = index;
    const RecruitingViewData::Candidate& candidate = _recruiting.Employees[index];
    _cost->SetText(UnitConversion::Convert(candidate.Info.Cost) + "/m");
    _makeOffer->SetActive(!candidate.Hired);
    _offerAccepted->SetActive(candidate.Hired);
    // Index 0 of 3 reads "1/3" with only the next button shown; index 2 reads "3/3" with only the
    // previous one.
    _position->SetText(fmt::format("{}/{}", index + 1, count));
    _previousBtn->SetActive(index > 0);
    _nextBtn->SetActive(index + 1 < count);
}

void EmployeeHireView::RefreshVideoButton() {
    // Needs both a refresh left and a video to play. Update asks again each time, so the button
    // follows the ads as they become available.
    const bool isUsable = _recruiting.RefreshLimitNumber > 0 && Entry().Ads().HasVideoAds();
    _refreshBtn->interactable = isUsable;
    _refreshLoading->SetActive(!isUsable);
}

}  // namespace game
