// Fills the vault for a video or for gems, a few times a day.
#pragma once

#include "framework/ui/UIController.h"
#include "game/shell/widgets/VideoOffer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class RefillVaultView : public UIController {
public:
    enum class Events { Close, RefillAd, RefillGem };

    void OnShow() override;
    void OnClickEvent(std::string_view button) override {
        Route(button, {{"close_btn", Events::Close}, {"ad_btn", Events::RefillAd}, {"gem_btn", Events::RefillGem}});
    }
    void OnCloseView() override { Post(Events::Close); }

private:
    void Update() override;

    Ref<Image> _vaultFillImg;
    Ref<Text> _cashTxt, _adLimitTxt, _gemTxt;
    Ref<VideoOffer> _adBtn;
    DESCRIBE(RefillVaultView, (), _vaultFillImg, _cashTxt, _adLimitTxt, _gemTxt, _adBtn)
};

}  // namespace game
