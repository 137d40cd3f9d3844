// Shows how long the profit boost will last, and adds to it for a video.
#pragma once

#include "game/shop/rewards/boost/BoostProfits.h"
#include "platform/ui/UITweens.h"

namespace game {

struct BoostProfitsViewData : UIArgs {
    BoostProfitsViewData(std::shared_ptr<const BoostProfitsData> record, int addStep)
        : data(std::move(record)), AddStep(addStep) {}

    std::shared_ptr<const BoostProfitsData> data;
    // The seconds that one video adds.
    int AddStep;
};

class BoostProfitsView : public UIController {
public:
    enum class Events { Close, GotoShop, IncrementalAdditive };

    void OnShow() override;
    void OnClickEvent(std::string_view button) override;
    void OnCloseView() override { Post(Events::Close); }

    // Ignored while the time counts up.
    void RefreshTime(int seconds);
    // Counts up from that many seconds to what is left now.
    void PlayAnimation(int oldTime);

private:
    void ShowTime(int seconds);

    Ref<Text> _countdownText, _addition;
    Ref<Image> _progress;
    Tween _countUp;
    DESCRIBE(BoostProfitsView, (), _countdownText, _addition, _progress)
};

}  // namespace game
