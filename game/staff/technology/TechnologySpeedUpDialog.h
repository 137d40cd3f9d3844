// Answers a wish for research while every slot is busy: finish the one that ends first for gems, or buy a slot.
#pragma once

#include "framework/ui/UIController.h"
#include "game/Namespace.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class TechnologySpeedUpDialog : public UIController {
public:
    // SpeedUp carries the id of the technology.
    enum class Events { Close, SpeedUp, GotoShop };

    void OnShow() override;
    void OnClickEvent(std::string_view buttonName) override;
    void OnCloseView() override { Post(Events::Close); }

    void RefreshView();

private:
    Ref<Image> _progress;
    Ref<Text> _progressTime, _gem, _doingTechName;
    DESCRIBE(TechnologySpeedUpDialog, (), _progress, _progressTime, _gem, _doingTechName)

    int _techID = 0;
};

}  // namespace game
