/*
 * Lists the ways of training with their time and price. Each mode view looks up its own row of the
 * table in Show and keeps a pointer to it, and Update then checks the player's holdings against
 * that row's price.
 */
#include "game/staff/employees/views/TrainingAddonView.h"

#include "framework/util/TimeUtil.h"
#include "framework/util/UnitConversion.h"
#include "game/shell/player/Player.h"
#include "platform/ui/Text.h"

namespace game {

void TrainingModeView::Show(const EmployeeTrainingDataTable& table) {
    _info = table.EmployeeTrainingInfos.Find(_trainingMode);
    _spentTime->SetText(TimeUtil::CountDownTimeFormat(_info->TimeSpent, 2));
    _consumptionType->sprite = Assets::Load<Sprite>(GameItem::TypeIcon(_info->ConsumptionType));
    _consumptionNumber->SetText(UnitConversion::Convert(_info->ConsumptionQuantity));
    // Sets the button's state at once instead of leaving it to the next frame.
    Update();
}

void TrainingModeView::Update() {
    // _info is null until Show has run, and Update may be called before that.
    if (_info) _button->interactable = Module<Player>()->CheckItem(_info->ConsumptionType, _info->ConsumptionQuantity);
}

void TrainingAddonView::OnShow() {
    UIController::OnShow();
    for (const auto& mode : _trainingInfos) mode->Show(Data<TrainingAddonViewData>().TrainingDataTable);
}

void TrainingAddonView::OnClickEvent(std::string_view button) {
    Route(button, {{"close_btn", Events::Close},
                   {"basic_btn", Events::Training, TrainMode::Normal},
                   {"advanced_btn", Events::Training, TrainMode::HighLevel}});
}

}  // namespace game
