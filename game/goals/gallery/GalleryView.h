// The gallery window: a card for every pet, which is locked, on offer or owned.
#pragma once

#include "framework/ui/UIController.h"
#include "framework/ui/widgets/ButtonObject.h"
#include "game/shell/widgets/SwitchImage.h"
#include "platform/scene/Template.h"
#include "platform/ui/Text.h"

namespace game {

struct GalleryInfo;

// One pet's card. SetData must come first, as RefreshView and both button handlers read the pet
// through _galleryInfo.
class GalleryItemView : public Component {
public:
    enum class Events { Collect, Avatar };  // each with a GalleryCollectArg

    void SetData(SyncAssetBlock& assets, const GalleryInfo& galleryInfo);
    void RefreshView();

private:
    // Fires its event only for an owned pet, and OnCollectBtn only for one on offer.
    void OnDetailBtn();
    void OnCollectBtn();

    Ref<SceneObject> unCollectedObj, collectObj, lockObj, avatarObj, upHint;
    Ref<Text> costText, lockText, nameText;
    Ref<Image> avatarImg;
    // In level order: star i changes its texture once the pet has reached level i.
    std::vector<Ref<SwitchImage>> stars;
    Ref<ButtonObject> collectBtn, avatarBtn;
    DESCRIBE(GalleryItemView, (), unCollectedObj, collectObj, lockObj, avatarObj, upHint, costText, lockText, nameText,
             avatarImg, stars, collectBtn, avatarBtn)

    const GalleryInfo* _galleryInfo = nullptr;
};

// Its cards are made in OnShow, one for each table row.
class GalleryView : public UIController {
public:
    enum class Events { Close };

    void OnShow() override;
    void OnClickEvent(std::string_view button) override { Route(button, {{"CloseBtn", Events::Close}}); }
    // Posts the same event as the close button, so both take the same path.
    void OnCloseView() override { Post(Events::Close); }

    // Redraws one card; an id without a card is ignored.
    void RefreshItemView(int petId);

private:
    Ref<SceneObject> itemContent;
    Asset<Template> _card;
    DESCRIBE(GalleryView, (), itemContent, _card)

    std::map<int, Ref<GalleryItemView>> _galleryItemViews;
};

}  // namespace game
