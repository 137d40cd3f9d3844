/*
 * Shows the new pet's portrait and name, plays a sound and grows the content from nothing. Until
 * that growth ends, the continue object is hidden and clicks are dropped; afterwards the close
 * button is routed to its event.
 */
#include "game/goals/gallery/GalleryCollectView.h"

#include "framework/audio/AudioManager.h"
#include "game/goals/gallery/Gallery.h"
#include "game/goals/gallery/GalleryDetailView.h"
#include "platform/animation/Tween.h"

namespace game {

void GalleryCollectView::OnShow() {
    UIController::OnShow();
    // The id must be in the gallery table, as the result is dereferenced at once.
    const GalleryInfo& pet = *Module<Gallery>()->GetGalleryInfo(Data<GalleryDetailViewData>().petId);
    petAvatar->sprite = LoadAsset<Sprite>(pet.avatar);
    SetText(petName, pet.name);
    continueObj->SetActive(false);
    content->SetLocalScale(Vector3(0));
    Entry().Audio().PlayUISound(openSound);
    Tween(this, ScaleTo(content, 1.2f, 0.5f)).OnComplete([this] {
        continueObj->SetActive(true);
        _animOK = true;
    });
}

void GalleryCollectView::OnClickEvent(std::string_view button) {
    if (_animOK) Route(button, {{"closeBtn", Events::Close}});
}

}  // namespace game
