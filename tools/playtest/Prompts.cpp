#include "tools/playtest/Prompts.h"

#include "game/shop/rewards/daily/DailyRewardData.h"
#include "game/shop/rewards/offline/GameOffline.h"
#include "game/shop/rewards/rating/CommentGuide.h"
#include "tools/playtest/Playtest.h"

namespace playtest {
namespace {

using namespace game;

template <class Edit>
void Settle(Edit edit) {
    // Ahead of the clock, so that not even the time that loading takes is paid for.
    edit(+[](GameOfflineData& offline) {
        offline.LastGameTime = TimeUtil::GetTomorrowTimeStamp() + TimeUtil::OneDaySecond;
    });
    edit(+[](DailyRewardModel& daily) { daily.claimTime = TimeUtil::GetTomorrowTimeStamp(); });
    edit(+[](CommentGuideModel& rating) { rating.rate = true; });
}

}  // namespace

void SettlePromptsAtLaunch(Playtest& game) {
    Settle([&]<class Model>(void (*change)(Model&)) { game.EditSave<Model>(change); });
}

void SettlePromptsNow(Playtest& game) {
    Settle([&]<class Model>(void (*change)(Model&)) { change(game.Record<Model>()); });
}

}  // namespace playtest
