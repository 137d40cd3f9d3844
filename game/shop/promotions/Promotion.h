// What the timed promotions share: while one runs, a notice on the main menu counts its time down and opens its view.
#pragma once

#include "framework/util/TimeUtil.h"
#include "game/shell/module/ModuleBase.h"
#include "game/shop/GameShopData.h"
#include "game/shop/promotions/PromotionNotice.h"
#include "game/shop/promotions/PromotionView.h"

namespace game {

class Promotion : public ModuleBase {
public:
    explicit Promotion(GameShopData& shopData) : _shopData(shopData), _viewData(Spawn<PromotionViewData>(shopData)) {}

    // Nothing happens unless an offer is running.
    Task<> ShowPromotionView();

protected:
    struct Offer {
        // Empty for a pause, which shows nothing.
        std::string_view viewName;
        std::string_view noticePath;
        std::string_view noticeParent;
    };

    template <class Notice, class View>
    void AnswerViews() {
        OnViewEvent<Notice>(Notice::Events::Click, &Promotion::ShowPromotionView);
        OnViewEvent<View>(View::Events::Purchase, &Promotion::OnPurchase);
        OnViewEvent<View>(View::Events::Close, &ModuleBase::CloseUI<PromotionView>);
    }

    bool IsRunning() const { return _offer.has_value(); }
    // Gives the notice, if the offer has one.
    Ref<PromotionNotice> Run(const Offer& offer, TimeStamp endTime);
    void Stop();
    // Queues the running offer's view, which is dropped if the offer ends before its turn.
    void AutoPop(int priority);
    // Follows the wall clock, so that time away from the game counts too.
    void Update() override;

    bool AnyBought(std::span<const int> shopProductIds) const;
    // The state saved under that key, or a new one.
    template <class State>
    State LoadState(const std::string& key) const {
        State state;
        if (const auto json = _shopData.GetPromotionInfo(key)) Guard([&] { FromJson(*json, state); });
        return state;
    }

    GameShopData& _shopData;
    const std::shared_ptr<PromotionViewData> _viewData;

private:
    Task<> OnPurchase(int shopProductId);

    std::optional<Offer> _offer;
    TimeStamp _endTime = 0;
    SyncAssetBlock _assetBlock;
    Ref<PromotionNotice> _notice;
};

}  // namespace game
