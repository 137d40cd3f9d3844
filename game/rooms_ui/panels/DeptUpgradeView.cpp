/*
 * Draws a department's totals and keeps one row per listed cube in a map ordered by id. Each
 * refresh adds the rows that are missing and redraws the others; rows are not removed while the
 * panel lives.
 */
#include "game/rooms_ui/panels/DeptUpgradeView.h"

#include "game/world/SimWorldConst.h"

namespace game {

void DeptUpgradeView::RefreshView() {
    RoomPanel::RefreshView();
    const RoomData& department = ShownRoom();
    _properties->Show(department, SimWorldConst::RoomPropertyList(department.sectorType));
    _upgradePanel->SetActive(!department.IsMaxLevel());
    _upgradeInfoObj->SetActive(department.IsUpgrading());
    _cubeInfoObj->SetActive(!department.IsUpgrading());
    RefreshCubeList();
}

void DeptUpgradeView::UpgradeView(int roomId) {
    // Concerns this panel if the room is the department itself or one of its cubes.
    if (roomId != ShownRoom().id && DepartmentId(roomId) != ShownRoom().id) return;
    // Comes first because it creates missing rows, so the lookup that follows can also find one
    // made just now.
    RefreshView();
    RefreshCubeView(roomId);
}

void DeptUpgradeView::RefreshCubeView(int roomId) {
    if (const auto row = _cubeItemViews.find(roomId); row != _cubeItemViews.end()) row->second->RefreshView(true);
}

void DeptUpgradeView::OnCashChange() {
    RoomPanel::OnCashChange();
    for (const auto& [id, row] : _cubeItemViews) row->OnCashChange();
}

// A cube may become available after one with a higher number, so a new row can belong anywhere.
void DeptUpgradeView::RefreshCubeList() {
    for (const Ref<RoomData>& cube : ShownRoom().Cubes()) {
        if (_cubeItemViews.contains(cube->id) || (cube->GetLevel() == 0 && !cube->CanBuild())) continue;
        const auto row = _cubeItemViews[cube->id] = _cubeRow->Instantiate<CubeItemView>(_cubeContent);
        row->InitView(*cube);
    }
    // The map iterates by ascending id, so cubes 1, 2 and 4 get the positions 0, 1 and 2, even if
    // 2 was added last.
    for (int index = 0; const auto& [id, row] : _cubeItemViews) {
        row->Node().SetSiblingIndex(index++);
        row->RefreshView();
    }
}

}  // namespace game
