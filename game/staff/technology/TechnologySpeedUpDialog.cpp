/*
 * Shows the research that Monitor picks and turns button presses into events for the module. The
 * id is stored at each refresh, so a speed-up applies to the research last displayed.
 */
#include "game/staff/technology/TechnologySpeedUpDialog.h"

#include "game/staff/technology/TechnologyTreeViewData.h"

namespace game {

void TechnologySpeedUpDialog::OnShow() {
    UIController::OnShow();
    RefreshView();
}

void TechnologySpeedUpDialog::OnClickEvent(std::string_view buttonName) {
    Route(buttonName,
          {{"close_btn", Events::Close}, {"speedUp_btn", Events::SpeedUp, _techID}, {"toShop_btn", Events::GotoShop}});
}

void TechnologySpeedUpDialog::RefreshView() {
    const auto research = Data<TechnologyTreeViewData>().Tree->Monitor();
    // As soon as a slot is idle there is nothing to monitor; the last figures then stay on screen.
    if (!research) return;
    _techID = research->target;
    _progress->fillAmount = research->Progress();
    _progressTime->SetText(TimeUtil::CountDownTimeFormat(research->SecondsLeft(), 2));
    _gem->SetText(std::to_string(research->Gems()));
    SetText(_doingTechName, research->targetName);
}

}  // namespace game
