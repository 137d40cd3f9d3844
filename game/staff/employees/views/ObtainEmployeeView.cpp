/*
 * Presents one employee: tints the view by their quality, fills the card and the token reward, and
 * plays that quality's sound.
 */
#include "game/staff/employees/views/ObtainEmployeeView.h"

#include "framework/audio/AudioManager.h"

namespace game {

void ObtainEmployeeView::OnShow() {
    UIController::OnShow();
    const EmployeeRuntimeInfo& employee = Data<ObtainEmployeeViewData>().Employee;
    QualityTint::Apply(Node(), employee.Quality);
    _card->PropertyCallback = {this,
                               [this](const EmployeeAddonRuntimeInfo& addon) { Post(Events::ShowProperty, addon); }};
    _card->Show(employee);
    _tokenNode->Show(employee.Quality);
    // Common plays clip 0. The list needs a clip for every quality shown, since at() throws past
    // its end.
    Entry().Audio().PlayUISound(_audioClips.at(employee.Quality - QualityType::Common));
}

}  // namespace game
