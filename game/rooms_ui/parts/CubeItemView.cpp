/*
 * Shows one cube as a row of the department's panel, with either an improve button or the upgrade
 * offer. InitView binds the cube and the buttons and must run before the first RefreshView, which
 * reads the bound cube. Clicks check the cube's state again before they post an upgrade, finish or
 * speed-up.
 */
#include "game/rooms_ui/parts/CubeItemView.h"

#include "game/rooms_ui/parts/CleanTarget.h"
#include "game/world/SimWorldConst.h"

namespace game {

void CubeItemView::InitView(RoomData& cube) {
    _roomData = &cube;
    NameRow(fmt::format("cube_{}", cube.id));
    PostOnClick(*_offer->upgradeBtn, Events::Upgrade, false);
    PostOnClick(*_offer->finishBtn, Events::Finish, true);
    PostOnClick(*_offer->doubleFinishBtn, Events::Finish, true);
    PostOnClick(*_offer->speedupBtn, Events::SpeedUp, true);
    _improveBtn->AddListener({this, [this] { Post(Events::Improve, RoomViewData::Create(*_roomData)); }});
}

void CubeItemView::RefreshView(bool showAnim) {
    const RoomData& cube = *_roomData;
    const bool isBuilt = cube.GetLevel() > 0;
    _staffIcon->sprite = LoadSprite(isBuilt ? cube.Info().Icon : SimWorldConst::No_Staff_Icon);
    _staffNameTxt->SetText(isBuilt ? GetText(cube.Info().Name) : "???");
    _staffLevelTxt->SetText(
        GetText(isBuilt ? SimWorldConst::StrLevel : SimWorldConst::StrCubeNoStaff, cube.GetLevel()));
    _progressObj->SetActive(isBuilt);
    _progressBar->fillAmount = cube.GetTotalAddonAmount();
    _properties->Node().SetActive(isBuilt);
    if (isBuilt) _properties->Show(cube, SimWorldConst::RoomPropertyList(cube.sectorType));

    // A Normal cube with add-ons at 0.6 gets the improve button; at 1 it gets the offer, unless it
    // is at the top level, where the improve button stays. An unbuilt or upgrading cube gets the
    // offer.
    const bool sellsAddons =
        cube.Status() == RoomStatus::Normal && (cube.GetTotalAddonAmount() < 1 || cube.IsMaxLevel());
    _improveBtn->Node().SetActive(sellsAddons);
    _offer->Show(cube);
    _offer->Node().SetActive(!sellsAddons);
    if (showAnim && isBuilt && cube.Status() == RoomStatus::Normal) _upgradeAnim->SetTrigger("glow");
    RefreshTargetView();
}

// An unbuilt cube is not upgrading either, so with whileUpgrading false the same button also
// starts its construction.
void CubeItemView::PostOnClick(ButtonObject& button, Events event, bool whileUpgrading) {
    button.AddListener({this, [=, this] {
                            if (_roomData->IsUpgrading() == whileUpgrading)
                                Post(event, UpgradeRoomEventArg{_roomData->id});
                        }});
}

void CubeItemView::RefreshTargetView() {
    const std::optional<int> index = CleanTargetOf(*_roomData);
    _targetPanel->SetActive(index.has_value());
    if (!index) return;
    const SectorType target = SimWorldConst::CleanTargetList.at(*index);
    // Each icon is hidden only when the other's room is the target, so a target that is neither
    // Salon nor Clinic shows both.
    _salonTarget->SetActive(target != SectorType::Clinic);
    _clinicTarget->SetActive(target != SectorType::Salon);
}

}  // namespace game
