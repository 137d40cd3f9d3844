/*
 * Draws a cube's properties and shows either its description or, when CleanTargetOf gives an
 * index, the target picker. The arrows only post the wanted index; the picker itself moves when a
 * later refresh reads the cube again.
 */
#include "game/rooms_ui/panels/CubeUpgradeView.h"

#include "game/rooms_ui/parts/CleanTarget.h"
#include "game/world/SimWorldConst.h"

namespace game {

void CubeUpgradeView::OnClickEvent(std::string_view button) {
    AddonPanel::OnClickEvent(button);
    if (button == "ArrowRight") StepTarget(1);
    if (button == "ArrowLeft") StepTarget(-1);
}

void CubeUpgradeView::RefreshView() {
    AddonPanel::RefreshView();
    const RoomData& cube = ShownRoom();
    _properties->Show(cube, SimWorldConst::CubePropertyList(cube.sectorType));
    const std::optional<int> target = CleanTargetOf(cube);
    _descPanel->SetActive(!target);
    _targetPanel->SetActive(target.has_value());
    if (target) _targetObjList->SetObject(*target);
}

void CubeUpgradeView::StepTarget(int step) const {
    constexpr int count = SimWorldConst::CleanTargetList.size();
    const int target = CleanTargetOf(ShownRoom()).value_or(0);
    // Adding count keeps a step to the left from going negative: with three targets, index 0 and
    // step -1 give (0 - 1 + 3) % 3 = 2.
    Post(Events::SetTarget, CleanRoomTargetEventArg{ShownRoom().id, (target + step + count) % count});
}

}  // namespace game
