/*
 * Registers the extras that hand the player something: offline earnings, ad offers, balloons,
 * boosts, daily rewards, the roulette and the like. The components are grouped by feature, each
 * feature's logic beside its views. The data models follow in a block of their own, in the
 * registry of IDataModel.
 */
#include "app/Classes.h"
#include "game/shop/rewards/balloon/Balloon.h"
#include "game/shop/rewards/balloon/BalloonDrift.h"
#include "game/shop/rewards/boost/AdBoostButton.h"
#include "game/shop/rewards/boost/BoostProfitsView.h"
#include "game/shop/rewards/daily/DailyReward.h"
#include "game/shop/rewards/daily/DailyRewardView.h"
#include "game/shop/rewards/gem_reward/GemReward.h"
#include "game/shop/rewards/goblin/Cash.h"
#include "game/shop/rewards/goblin/FortuneCat.h"
#include "game/shop/rewards/goblin/Goblin.h"
#include "game/shop/rewards/offers/AdRewardCash.h"
#include "game/shop/rewards/offers/EffectOffer.h"
#include "game/shop/rewards/offline/GameOffline.h"
#include "game/shop/rewards/offline/OffLineView.h"
#include "game/shop/rewards/offline/TmpSaveView.h"
#include "game/shop/rewards/rating/CommentGuide.h"
#include "game/shop/rewards/rating/CommentGuideView.h"
#include "game/shop/rewards/roulette/GameRoulette.h"
#include "game/shop/rewards/roulette/RouletteNoticeView.h"
#include "game/shop/rewards/roulette/RouletteView.h"
#include "game/shop/views/ShopButton.h"
#include "platform/core/Registry.h"
#include "platform/scene/ComponentClasses.h"

namespace app {

void RegisterRewardClasses() {
    using namespace game;
    ComponentClasses::Add<GameOffline, OffLineView, TmpSaveView, TempSaveBtn>();
    // The three ad offers, here and in the next two calls, have the same shape: the offer itself,
    // its notice and its view. A further offer of this sort needs all three named.
    ComponentClasses::Add<AdRewardCash, AdCashNotice, AdCashView>();
    ComponentClasses::Add<AdRewardInstantFinish, InstantFinishNotice, InstantFinishView>();
    ComponentClasses::Add<AdRewardNoWaste, NoWasteNotice, NoWasteView>();
    ComponentClasses::Add<Balloon, BalloonDrift, BalloonGemRewardView>();
    ComponentClasses::Add<BoostProfits, BoostProfitsView, AdBoostButton>();
    ComponentClasses::Add<DailyReward, DailyRewardView, DailyItem>();
    ComponentClasses::Add<GameRoulette, RouletteView, RouletteSector, RouletteNoticeView>();
    ComponentClasses::Add<FortuneCat, Goblin, Cash>();
    ComponentClasses::Add<CommentGuide, CommentGuideView, GemReward>();

    // Six features have a model here: offline earnings, boosts, daily rewards, the roulette, the
    // comment guide and the gem reward. The ad offers, the balloon and the group with the goblin
    // register none in this function.
    Registry<IDataModel>::Add<GameOfflineData>();
    Registry<IDataModel>::Add<BoostProfitsData>();
    Registry<IDataModel>::Add<DailyRewardModel>();
    Registry<IDataModel>::Add<RouletteModel>();
    Registry<IDataModel>::Add<CommentGuideModel>();
    Registry<IDataModel>::Add<GemRewardModel>();
}

}  // namespace app
