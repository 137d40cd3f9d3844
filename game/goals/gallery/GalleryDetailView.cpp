/*
 * Fills the page of one pet from its table row and the gallery's current state. OnShow looks the
 * row up once and keeps it; RefreshView can then be called again after a claim or an upgrade to
 * redraw what changes with the level. The part about the next step shows one of three panels: top
 * level reached, upgrade on offer, or mission under way.
 */
#include "game/goals/gallery/GalleryDetailView.h"

#include "framework/audio/AudioManager.h"
#include "framework/util/UnitConversion.h"
#include "game/goals/gallery/Gallery.h"
#include "platform/animation/Tween.h"

namespace game {

void GalleryDetailView::OnShow() {
    UIController::OnShow();
    _pet = Module<Gallery>()->GetGalleryInfo(Data<GalleryDetailViewData>().petId);
    SetText(petName, _pet->name);
    SetText(petAddonText, _pet->addonDescription);
    _previewModelRoot->SetModel(LoadAsset<Template>(_pet->previewPrefab));
    RefreshView(false);
}

void GalleryDetailView::OnClickEvent(std::string_view button) {
    const GalleryCollectArg pet{_pet->id};
    Route(button,
          {{"close_btn", Events::Close}, {"upgrade_btn", Events::Upgrade, pet}, {"claim_btn", Events::Claim, pet}});
}

void GalleryDetailView::RefreshView(bool anim) {
    const int level = Module<Gallery>()->GetPetLevel(_pet->id);
    petAddonValue->SetText(Module<Gallery>()->GetAddonValueStr(_pet->id));
    for (int line = 0; line < std::ssize(petDescList); ++line) {
        const bool known = line <= level;
        petDescList[line]->SetText(known ? GetText(_pet->description.at(line)) : "???");
        petEnableDescIcon.at(line)->SetActive(known);
        petDisableDescIcon.at(line)->SetActive(!known);
    }
    ShowNextStep(level);
    if (anim) Celebrate();
}

void GalleryDetailView::ShowNextStep(int level) {
    const Gallery& gallery = *Module<Gallery>();
    const int id = _pet->id;
    const bool atTop = level >= GalleryInfo::MaxLevel;
    const bool canUpgrade = gallery.CanUpgrade(id);
    maxContent->SetActive(atTop);
    upgradeContent->SetActive(canUpgrade);
    // CanUpgrade is false at the top level, so exactly one of the three panels is active.
    progressContent->SetActive(!atTop && !canUpgrade);
    if (canUpgrade) {
        upgradeCostText->SetText(UnitConversion::Convert(gallery.GetUpgradeCost(id)));
        upgradeAddonValueText->SetText(StringUtil::Format(
            "{0} <color=#00ff00> >>> {1}</color>", gallery.GetAddonValueStr(id), gallery.GetNextAddonValueStr(id)));
    } else if (!atTop) {
        progressDesc->SetText(gallery.GetMissionDescription(id));
        // Needs an owned pet: a level of -1 would make at() throw.
        progressBonus->SetText("+" + std::to_string(_pet->missionReward.at(level)));
        progressText->SetText(gallery.GetUpgradeProgress(id));
        // A complete mission reaches this branch only while its reward is unclaimed; claiming
        // makes CanUpgrade true and brings up the upgrade panel instead.
        claimObj->SetActive(gallery.MissionIsComplete(id));
        progressObj->SetActive(!gallery.MissionIsComplete(id));
    }
}

void GalleryDetailView::Celebrate() {
    const auto punch = [](Ref<SceneObject> node) { return PunchScale(std::move(node), 1.1f, 0.5f, 5); };
    Tween tween(this, punch(&petAddonValue->Node()));
    for (const auto& icon : petEnableDescIcon) tween.Join(punch(icon));
    Entry().Audio().PlayUISound(_levelupSound);
}

}  // namespace game
