/*
 * Builds a card for each pet in the table and keeps it by pet id, so that a single card can be
 * redrawn after a purchase. A card shows one of three states, taken from the gallery at every
 * refresh, and its buttons send the pet's id through the input dispatcher to the gallery, which
 * does the work.
 */
#include "game/goals/gallery/GalleryView.h"

#include "framework/util/UnitConversion.h"
#include "game/goals/gallery/Gallery.h"
#include "game/shell/player/Player.h"
#include "game/world/SimWorldConst.h"

namespace game {

using PetStatus = Gallery::PetStatus;

void GalleryItemView::SetData(SyncAssetBlock& assets, const GalleryInfo& galleryInfo) {
    // Kept as a pointer, so the table row must outlive the card.
    _galleryInfo = &galleryInfo;
    avatarImg->sprite = assets.LoadAsset<Sprite>(galleryInfo.avatar);
    nameText->SetText(GetText(galleryInfo.name));
    lockText->SetText(GetText(SimWorldConst::StrGalleryUnlock, galleryInfo.requireStar));
    avatarBtn->AddListener({this, &GalleryItemView::OnDetailBtn});
    collectBtn->AddListener({this, &GalleryItemView::OnCollectBtn});
    RefreshView();
}

void GalleryItemView::RefreshView() {
    const Gallery& gallery = *Module<Gallery>();
    const int id = _galleryInfo->id;
    const PetStatus status = gallery.GetPetStatus(id);
    lockObj->SetActive(status == PetStatus::ConditionsNotMet);
    avatarObj->SetActive(status != PetStatus::ConditionsNotMet);
    unCollectedObj->SetActive(status == PetStatus::Unlocked);
    collectObj->SetActive(status == PetStatus::Active);

    const float shade = status == PetStatus::Active ? 1 : 0.5f;
    avatarImg->color = nameText->color = Color{shade, shade, shade, 1};
    costText->SetText(UnitConversion::Convert(gallery.GetUpgradeCost(id)));
    // Level 0 already gives one star and an unowned pet, at -1, has none; level 2 puts texture 0
    // on the first three.
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetTexture(i <= gallery.GetPetLevel(id) ? 0 : 1);
    upHint->SetActive(gallery.MissionIsComplete(id));
}

void GalleryItemView::OnDetailBtn() {
    // The status is asked for at the tap, since the pet may have been collected after the card was
    // set up.
    if (Module<Gallery>()->GetPetStatus(_galleryInfo->id) != PetStatus::Active) return;
    Entry().InputEventDispatcher().FireInputEvent(*this, Events::Avatar, GalleryCollectArg{_galleryInfo->id});
}

void GalleryItemView::OnCollectBtn() {
    if (Module<Gallery>()->GetPetStatus(_galleryInfo->id) != PetStatus::Unlocked) return;
    Entry().InputEventDispatcher().FireInputEvent(*this, Events::Collect, GalleryCollectArg{_galleryInfo->id});
}

void GalleryView::OnShow() {
    UIController::OnShow();
    // Opening the window counts as having seen the news, so both badges go off.
    Module<Player>()->SetGalleryNew(false);
    Module<Player>()->SetGalleryUp(false);
    for (const GalleryInfo& pet : Module<Gallery>()->GalleryInfos()) {
        const Ref<SceneObject> node = _card->Instantiate(itemContent);
        node->SetName(fmt::format("pet_{}", pet.id));
        (_galleryItemViews[pet.id] = node->GetComponent<GalleryItemView>())->SetData(SyncAssets(), pet);
    }
}

void GalleryView::RefreshItemView(int petId) {
    if (const auto card = _galleryItemViews.find(petId); card != _galleryItemViews.end()) card->second->RefreshView();
}

}  // namespace game
