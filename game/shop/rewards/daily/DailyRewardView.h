// The calendar of the daily rewards: what has been claimed, what today brings, and what is still to come.
#pragma once

#include "framework/ui/UIController.h"
#include "game/shop/rewards/daily/DailyRewardData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

struct DailyRewardViewData : UIArgs {
    explicit DailyRewardViewData(std::shared_ptr<const DailyRewardModel> record) : data(std::move(record)) {}
    std::shared_ptr<const DailyRewardModel> data;
};

struct DailyItem : Component {
    Ref<Text> title, quantity, rewardName;
    Ref<Image> rewardIcon;
    Ref<SceneObject> todayNode, claimNode;
    DESCRIBE(DailyItem, (), title, quantity, rewardName, rewardIcon, todayNode, claimNode)
};

class DailyRewardView : public UIController {
public:
    enum class Events { Claim, Close };

    void OnShow() override;
    void OnClickEvent(std::string_view button) override;
    void OnCloseView() override { Post(Events::Close); }

private:
    std::vector<Ref<DailyItem>> _dailyItems;
    Ref<Button> _claimBtn;
    DESCRIBE(DailyRewardView, (), _dailyItems, _claimBtn)
};

}  // namespace game
