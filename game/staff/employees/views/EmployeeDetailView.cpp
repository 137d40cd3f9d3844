/*
 * Shows one employee and keeps their training countdown running. RefreshView stores the data and
 * draws the whole view, while Update repeats only the training part. Fire and Unassigned carry the
 * serial of the employee that the card shows.
 */
#include "game/staff/employees/views/EmployeeDetailView.h"

#include <algorithm>

#include "game/shell/module/GameUtil.h"

namespace game {

void EmployeeDetailView::OnShow() {
    UIController::OnShow();
    _card->PropertyCallback = {this,
                               [this](const EmployeeAddonRuntimeInfo& addon) { Post(Events::ShowProperty, addon); }};
    RefreshView(GetUserData<EmployeeDetailViewData>());
}

void EmployeeDetailView::OnClickEvent(std::string_view button) {
    Route(button, {{"training_btn", Events::TrainAddon},
                   {"finish_btn", Events::Finish},
                   {"get_btn", Events::SelectProperty},
                   {"FireBtn", Events::Fire, EmployeeSerial()},
                   {"UnassignBtn", Events::Unassigned, EmployeeSerial()},
                   {"close_btn", Events::Close}});
}

void EmployeeDetailView::RefreshView(std::shared_ptr<EmployeeDetailViewData> data) {
    // Has to come first: RefreshTrainingNode reads the training back through the stored data, not
    // from the parameter.
    UserData = data;
    const auto& [info, salary] = data->Employee;
    _card->Show(info, salary);
    _trainingNode->SetActive(data->CanLearn);
    RefreshTrainingNode();

    const bool isWorking = info.Sector != SectorType::Null;
    _unassignedNode->SetActive(isWorking);
    // Firing is offered only to someone in no sector; one who works gets the unassign button
    // instead.
    _fireNode->SetActive(!isWorking);
    _tokenNode->Show(info.Quality);
}

void EmployeeDetailView::RefreshTrainingNode() {
    const auto& training = Data<EmployeeDetailViewData>().Training;
    // No course also gives 0, so the button for a finished course tests `training` as well.
    const TimeStamp remaining = training ? training->EndTime - TimeUtil::GetTimeStamp() : 0;
    _trainingButton->SetActive(!training);
    _finishButton->SetActive(remaining > 0);
    _getButton->SetActive(training && remaining <= 0);
    // Past this point a course exists, since only a course makes the remainder positive, so
    // `training` can be dereferenced.
    if (remaining <= 0) return;

    _gem->SetText(std::to_string(GameUtil::Time2GemNumber(static_cast<double>(remaining))));
    _trainingTime->SetText(TimeUtil::CountDownTimeFormat(remaining, 2));
    // With a Duration of 600 and 150 remaining, the bar fills to 1 - 150/600 = 0.75.
    _trainingProgress->fillAmount = 1 - static_cast<float>(remaining) / static_cast<float>(training->Duration);
}

}  // namespace game
